/*
 * Checks the parser that turns the text of a ticker file into captions. A table of files goes
 * through parseTelopCaptions, which reads the children of the second top-level element and gives
 * an empty list for malformed text. That list cannot tell a broken file from one without captions,
 * so a second test puts the question to readTelopFile, whose result has no value for text that is
 * no ticker file. The last test reads the shipped file itself, so that it and the parser stay in
 * step.
 */
#include "ticker/telop_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Found by argument-dependent lookup, so it lives beside kCaption.
static void PrintTo(const kCaption& c, std::ostream* out) {
  *out << "{string=\"" << c.string << "\" color=\"" << c.color << "\" speed=\"" << c.speed
       << "\" url=\"" << c.url << "\"}";
}

namespace {

// The defaults match what the parser leaves for a missing field, so an expected caption names only
// what its file holds. The order is text, colour, speed, link.
kCaption caption(std::string text, std::string color = "", std::string speed = "",
                 std::string url = "") {
  return kCaption{std::move(text), std::move(color), std::move(speed), std::move(url)};
}

struct FileCase {
  const char* what;
  std::string xml;
  std::vector<kCaption> expected;
};

// gtest prints a failing row through this, by its description and not as raw bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.what; }

class TelopFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(TelopFileTest, ReadsTheCaptionsOfTheSecondTopLevelElement) {
  // Whole lists are compared, so a caption too many, a lost one or a changed order fails as well
  // as a wrong field.
  EXPECT_EQ(parseTelopCaptions(GetParam().xml), GetParam().expected);
}

// Each row holds a description, the file's text and the captions due. The elements that make up
// captions are called c, x, y or z because their names do not matter, and a bare <z/> still counts
// as a caption with four empty fields. In the row with the repeated field, <url>u</url> followed
// by <url/> ends up empty, not "u". Rows that expect {} mix malformed text with well-formed text
// that has no caption, as the result is the same for both.
INSTANTIATE_TEST_SUITE_P(
    Files, TelopFileTest,
    ::testing::Values(
        FileCase{"every field",
                 R"(<?xml version="1.0" encoding="UTF-8"?>
<head/>
<list><c><string>Hello</string><color>#FF8000</color><speed>SLOW</speed><url>http://a.example/x</url></c></list>)",
                 {caption("Hello", "#FF8000", "SLOW", "http://a.example/x")}},
        FileCase{"captions in file order, fields in any order, missing ones empty",
                 "<a/><b><x><url>u</url><string>one</string></x><y><speed>FAST</speed></y>"
                 "<z/></b>",
                 {caption("one", "", "", "u"), caption("", "", "FAST"), caption("")}},
        FileCase{"the first element is passed over whatever it holds",
                 "<list><c><string>not me</string></c></list><other><c><string>me</string></c>"
                 "</other>",
                 {caption("me")}},
        FileCase{"a third top-level element is passed over",
                 "<a/><b><c><string>2</string></c></b><d><c><string>3</string></c></d>",
                 {caption("2")}},
        FileCase{"comments, a doctype and text around the elements",
                 "<!DOCTYPE t><!-- news --><a/>\n<!-- list -->\n<b><!-- c -->\n"
                 "<c><string>x</string></c>\n</b>",
                 {caption("x")}},
        FileCase{"a repeated field: the last one wins, also when it is empty",
                 "<a/><b><c><string>first</string><string>second</string><url>u</url><url/>"
                 "</c></b>",
                 {caption("second")}},
        FileCase{"unknown and differently cased names are passed over",
                 "<a/><b><c><text>no</text><String>no</String><string>yes</string><colour>#000"
                 "</colour><link>l</link></c></b>",
                 {caption("yes")}},
        FileCase{
            "entities and character references",
            "<a/><b><c><string>A &amp; B &lt;3 &#x3042;&#12354; &quot;q&quot; &apos;"
            "</string><url>http://h/?a=1&amp;b=2</url></c></b>",
            {caption("A & B <3 \xE3\x81\x82\xE3\x81\x82 \"q\" '", "", "", "http://h/?a=1&b=2")}},
        FileCase{"blanks around text are kept as written; blanks alone are no text",
                 "<a/><b><c><string>  two  blanks\n</string><speed> SLOW</speed><color>\n"
                 "</color></c></b>",
                 {caption("  two  blanks\n", "", " SLOW")}},
        FileCase{"CDATA text",
                 "<a/><b><c><string><![CDATA[<b>&amp;</b>]]></string></c></b>",
                 {caption("<b>&amp;</b>")}},
        FileCase{"only one top-level element", "<a><b><c><string>x</string></c></b></a>", {}},
        FileCase{"no element at all", "<?xml version=\"1.0\"?><!-- nothing -->", {}},
        FileCase{"empty text", "", {}}, FileCase{"the store's marker text", "empty", {}},
        FileCase{"an element left open", "<a/><b><c><string>x</string></c>", {}},
        FileCase{"mismatched end tag", "<a/><b><c><string>x</strin></c></b>", {}},
        FileCase{"an unknown entity stays as written",
                 "<a/><b><c><string>&nbsp;x</string></c></b>",
                 {caption("&nbsp;x")}},
        FileCase{"an unquoted attribute", "<a v=1/><b><c><string>x</string></c></b>", {}},
        FileCase{"a second element with no children", "<a/><b>text only</b>", {}}));

// A ticker file without captions empties the strip; anything that is no ticker file at all
// must not, or an error page from the storage host would blank it.
TEST(TelopFileTest, TellsATickerFileWithoutCaptionsFromAnAnswerThatIsNone) {
  // `tickerFile` is whether readTelopFile returns a list at all; `showsText` is whether at least
  // one caption in it has text.
  struct Case {
    const char* xml;
    bool tickerFile;
    bool showsText;
  };
  // Two top-level elements are enough for a ticker file, even when the second holds only text. The
  // first error page is well formed but has a single top-level element; the second is not well
  // formed, with its unquoted attribute and its open meta. A caption with just a link counts as a
  // caption but shows no text.
  const Case cases[] = {
      {"<?xml version=\"1.0\"?><head/><list></list>", true, false},
      {"<head/><list/>", true, false},
      {"<a/><b>text only</b>", true, false},
      {"<a/><b><c><string></string></c><c><url>http://x.test</url></c></b>", true, false},
      {"<a/><b><c><string></string></c><c><string>x</string></c></b>", true, true},
      {"<html><body><h1>502 Bad Gateway</h1></body></html>", false, false},
      {"<!DOCTYPE html><html><head><meta charset=utf-8></head><body>404</body></html>", false,
       false},
      {"garbage", false, false},
      {"", false, false},
      {"empty", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    const auto captions = readTelopFile(c.xml);
    ASSERT_EQ(captions.has_value(), c.tickerFile);
    // A refused file becomes an empty list here, in which no caption has text, so `showsText` is
    // false in each row that is no ticker file.
    EXPECT_EQ(!noCaptionHasText(captions.value_or(std::vector<kCaption>{})), c.showsText);
  }
}

TEST(TelopFileTest, ReadsTheShippedTickerFile) {
  std::ifstream in(TELOP_SHIPPED_FILE);
  // The build supplies the path; it is printed so that a failure shows where the file was looked
  // for.
  ASSERT_TRUE(in) << TELOP_SHIPPED_FILE;
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<kCaption> captions = parseTelopCaptions(text.str());
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_EQ(captions[0].color, "#FFFFFF");
  EXPECT_EQ(captions[1].speed, "SLOW");
  // Read straight from disk, the link still has its {{base}}; the download test sees the server's
  // address there.
  EXPECT_EQ(captions[1].url, "{{base}}/apps/frydle_news_a.html");
  EXPECT_EQ(captions[2].url, "");
  EXPECT_NE(captions[3].string.find(" & A-POINT"), std::string::npos);
  for (const kCaption& c : captions) EXPECT_FALSE(c.string.empty());
}

}  // namespace
