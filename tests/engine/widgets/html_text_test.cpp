/*
 * Feeds markup strings to the HTML reader and compares the blocks, links, title and flags that
 * come out with hand-written results, then does the same for turning an href into a full address.
 * Tables of cases carry much of the work, with the case name or the input printed on failure.
 * Input that is too large or too tangled is built in loops, and for it the tests check limits and
 * flags as well as text.
 */
#include "html_text.h"

#include "html_flattening.h"
#include "link_address.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// GoogleTest finds this printer through argument-dependent lookup when a comparison of blocks
// fails, so it must stay in the same namespace as HtmlBlock. A heading comes out as {kind N level
// 1 "text"}, with its links inside the braces.
void PrintTo(const HtmlBlock& block, std::ostream* os) {
  *os << "{kind " << static_cast<int>(block.kind) << " level " << block.level << " \"" << block.text
      << "\"";
  for (const HtmlLink& link : block.links) *os << " [" << link.text << " -> " << link.href << "]";
  *os << "}";
}

}  // namespace engine

namespace {

using engine::HtmlBlock;
using engine::HtmlLink;
using engine::readHtmlText;
using Kind = engine::HtmlBlock::Kind;

// Builds an expected paragraph with level 0, the value the tables also give to list items and
// preformatted blocks. Without a second argument it expects no links, so a stray link in the
// result fails the comparison too.
HtmlBlock paragraph(std::string text, std::vector<HtmlLink> links = {}) {
  return {Kind::Paragraph, 0, std::move(text), std::move(links)};
}

TEST(HtmlText, ReadsBlocksInReadingOrderAsABrowserShowsTheirText) {
  struct Case {
    const char* what;
    const char* html;
    std::vector<HtmlBlock> blocks;
  };
  // Expected texts include what the reader adds itself: list items carry their bullet or number,
  // and an empty item gives no block. Text after a nested list, "tail", is a new item without a
  // second bullet. In preformatted text the line break right after the opening tag and the one
  // before the closing tag both go, while inner blanks stay.
  const Case cases[] = {
      {"headings and paragraphs",
       "<h1>利用規約</h1><p>第1条 本規約は…</p><h3>附則</h3>",
       {{Kind::Heading, 1, "利用規約", {}},
        paragraph("第1条 本規約は…"),
        {Kind::Heading, 3, "附則", {}}}},
      {"blanks collapse, line breaks stay",
       "<p>  one \n\t two  <br>  three<br><br>four </p>",
       {paragraph("one two\nthree\n\nfour")}},
      {"entities", "<p>A &amp; B &lt;c&gt; &copy; &#x3042;</p>", {paragraph("A & B <c> © あ")}},
      {"text straight in the body and in divs",
       "loose<div>in a div<div>nested</div>after</div>",
       {paragraph("loose"), paragraph("in a div"), paragraph("nested"), paragraph("after")}},
      {"lists",
       "<ul><li>a</li><li> b </li></ul><ol><li>x</li><li>y</li></ol><ol><li></li></ol>",
       {{Kind::ListItem, 0, "・a", {}},
        {Kind::ListItem, 0, "・b", {}},
        {Kind::ListItem, 0, "1. x", {}},
        {Kind::ListItem, 0, "2. y", {}}}},
      {"nested list keeps each bullet once",
       "<ul><li>outer<ul><li>inner</li></ul>tail</li></ul>",
       {{Kind::ListItem, 0, "・outer", {}},
        {Kind::ListItem, 0, "・inner", {}},
        {Kind::ListItem, 0, "tail", {}}}},
      {"preformatted text keeps its blanks",
       "<pre>\n  a  b\n    c\n</pre>",
       {{Kind::Preformatted, 0, "  a  b\n    c", {}}}},
      {"scripts, styles and head are not text",
       "<head><style>p{}</style><script>x()</script></head><body><script>y()</script>"
       "<noscript>no</noscript><p>seen</p><template><p>t</p></template></body>",
       {paragraph("seen")}},
      {"table rows are blocks, cells stand apart",
       "<table><tr><td>A</td><td>B</td></tr><tr><th>C</th></tr></table>",
       {paragraph("A B"), paragraph("C")}},
      {"not HTML at all", "just text\nover two lines", {paragraph("just text over two lines")}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readHtmlText(c.html).blocks, c.blocks);
  }
}

TEST(HtmlText, LinksBelongToTheBlockThatShowsThem) {
  // Hrefs are expected exactly as written, since the reader does not resolve them. The blanks
  // inside the first anchor stay in the paragraph as single blanks but are trimmed from the link's
  // own text.
  const auto page = readHtmlText(
      "<p>詳しくは<a href=\"/help\"> こちら </a>と<a href='b.html'>別ページ</a>へ。</p>"
      "<p><a href=\"https://x.example/\">only a link</a></p>"
      "<p><a href=\"/pic\"><img src=\"p.png\" alt=\"picture\"></a>"
      "<a href=\"/empty\"><img src=\"p.png\"></a></p>"
      "<p><a name=\"anchor\">no href</a></p>"
      "<div><a href=\"/split\">one<p>two</p></a></div>");
  // An anchor yields a link where it shows text: the alt text counts, an image without alt gives
  // nothing, and neither does an anchor without href. The /split anchor spans two blocks and so
  // appears under both, each time with that block's part of the text.
  const std::vector<HtmlBlock> expected = {
      paragraph("詳しくは こちら と別ページへ。", {{"こちら", "/help"}, {"別ページ", "b.html"}}),
      paragraph("only a link", {{"only a link", "https://x.example/"}}),
      paragraph("picture", {{"picture", "/pic"}}),
      paragraph("no href"),
      paragraph("one", {{"one", "/split"}}),
      paragraph("two", {{"two", "/split"}}),
  };
  EXPECT_EQ(page.blocks, expected);
}

TEST(HtmlText, TakesTheTitleFromTheHead) {
  // Titles follow the same blank rule as paragraphs: line breaks and runs of blanks become one
  // blank, and the ends are trimmed.
  EXPECT_EQ(readHtmlText("<html><head><title>\n お知らせ \n 一覧 </title></head></html>").title,
            "お知らせ 一覧");
  EXPECT_EQ(readHtmlText("<p>no head</p>").title, "");
}

TEST(HtmlText, HugePagesAreCutIntoBoundedBlocks) {
  std::string many;
  // Each paragraph's text is its own index, so the last block kept must read kMaxHtmlBlocks - 1.
  // That shows the beginning of the page is kept and the rest dropped. The loop count has to stay
  // above kMaxHtmlBlocks, or nothing is cut.
  for (int i = 0; i < 800; ++i) many += "<p>" + std::to_string(i) + "</p>";
  const auto page = readHtmlText(many);
  EXPECT_EQ(page.blocks.size(), engine::kMaxHtmlBlocks);
  EXPECT_TRUE(page.truncated);
  EXPECT_EQ(page.blocks.back().text, std::to_string(engine::kMaxHtmlBlocks - 1));

  // One long paragraph is cut after a full stop into blocks the renderer can take.
  std::string sentence = "これはとても長い文章です。";  // 13 characters, 39 bytes
  std::string longText;
  // 100 sentences of 39 bytes make 3900 bytes in one paragraph, which must exceed
  // kMaxHtmlBlockBytes for the cut to happen.
  for (int i = 0; i < 100; ++i) longText += sentence;
  const auto cut = readHtmlText("<p>" + longText + "</p>");
  ASSERT_GT(cut.blocks.size(), 1u);
  std::string joined;
  for (const auto& block : cut.blocks) {
    EXPECT_LE(block.text.size(), engine::kMaxHtmlBlockBytes);
    EXPECT_TRUE(block.text.ends_with("。"));
    joined += block.text;
  }
  // Joining the pieces must give back the input byte for byte, so a cut may neither lose text nor
  // add a blank.
  EXPECT_EQ(joined, longText);
}

TEST(HtmlText, MarkupThatWouldCostTheParserGigabytesIsReadAsPlainText) {
  struct Case {
    const char* what;
    // Owns its text, unlike the const char* tables above, because several pages are built at run
    // time.
    std::string html;
    bool flattened;
  };
  auto repeated = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  std::string reopened;
  // HTML parsers reopen formatting elements left open whenever a new block starts. They keep at
  // most three identical ones, so the differing ids make every <b> count: the n-th paragraph
  // reopens about n elements, roughly 4.5 million over 3000 paragraphs.
  for (int i = 0; i < 3000; ++i) reopened += "<b id=" + std::to_string(i) + "><p>x";
  // The pairs mark where flattening begins: 20000 unclosed paragraphs alone are parsed normally,
  // but with three open <font> before them they are flattened. The tidy page has 20000 elements,
  // all closed, so size alone is no reason. Tags inside scripts and attribute values must not
  // count as nesting.
  const Case cases[] = {
      {"100000 nested divs", repeated("<div>", 100000) + "bottom", true},
      {"formatting left open in every block", reopened, true},
      {"a few formatting elements left open before many blocks",
       repeated("<font>", 3) + repeated("<p>x", 20000), true},
      {"unclosed paragraphs close themselves", repeated("<p>x", 20000), false},
      {"a tidy page", repeated("<div><p><b>x</b> <a href=\"/y\">y</a></p></div>", 5000), false},
      {"angle brackets in scripts and attributes",
       "<script>if (a<b) { s = '<div><div>'; }</script><p title=\"<div>\">x</p>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto page = readHtmlText(c.html);
    EXPECT_EQ(page.flattened, c.flattened);
    // Flattened or not, a page must still yield text.
    ASSERT_FALSE(page.blocks.empty());
  }
  EXPECT_EQ(readHtmlText(repeated("<div>", 100000) + "bottom").blocks,
            std::vector<HtmlBlock>{paragraph("bottom")});
}

TEST(HtmlText, FlattenedMarkupKeepsTheTextAndItsEntities) {
  // Block tags, opening or closing, become <p>, and inline tags become one blank, hence the three
  // blanks between "this" and "now". Title, comment and script vanish with their content,
  // including the </p> inside the script's string. Entities stay encoded for the later parse, and
  // a < followed by a blank stays text.
  EXPECT_EQ(engine::flattenedHtml("<title>T</title><h1>A&amp;B</h1><!-- <p>hidden</p> -->"
                                  "<p>see <a href='x'>this</a> <b>now</b>"
                                  "<script>var s = '</p>';</script>2 < 3</p>"),
            "<p>A&amp;B<p><p>see  this   now 2 < 3<p>");
  // Flattening costs the list its bullets: the items come back as plain paragraphs, and the empty
  // <p> between them leave no blocks.
  EXPECT_EQ(readHtmlText(engine::flattenedHtml("<ul><li>一</li><li>二</li></ul>")).blocks,
            (std::vector<HtmlBlock>{paragraph("一"), paragraph("二")}));
}

TEST(LinkAddress, ResolvesAgainstThePageAsABrowserDoes) {
  struct Case {
    const char* page;
    const char* href;
    const char* expected;
  };
  // Relative paths start from the page's directory: for ../a/./b/../c.html, /apps/ is left, b is
  // entered and left again, giving /a/c.html. Extra ../ steps stop at the root. An empty result
  // means no page to open: a bare fragment, a blank href, another scheme, or a page address that
  // is not http or https. One literal is split before "b" because a hex escape would otherwise
  // swallow that letter.
  const Case cases[] = {
      {"http://h:8080/apps/news.html", "https://other.example/x", "https://other.example/x"},
      {"http://h:8080/apps/news.html", "HTTP://Up.example/", "HTTP://Up.example/"},
      {"http://h:8080/apps/news.html", "/top.html", "http://h:8080/top.html"},
      {"http://h:8080/apps/news.html", "detail.html?id=3#p",
       "http://h:8080/apps/detail.html?id=3#p"},
      {"http://h:8080/apps/news.html", "../a/./b/../c.html", "http://h:8080/a/c.html"},
      {"http://h:8080/apps/news.html", "../../../../c", "http://h:8080/c"},
      {"http://h:8080/apps/", "sub/", "http://h:8080/apps/sub/"},
      {"https://h/apps/news.html?old=1", "?page=2", "https://h/apps/news.html?page=2"},
      {"https://h/apps/news.html", "//cdn.example/x", "https://cdn.example/x"},
      {"http://h", "a.html", "http://h/a.html"},
      {"http://h/apps/news.html", "  \n/spaced\t.html ", "http://h/spaced.html"},
      {"http://h/apps/news.html", "ニュース/2 月.html?q=\"a\"",
       "http://h/apps/%E3%83%8B%E3%83%A5%E3%83%BC%E3%82%B9/2%20%E6%9C%88.html?q=%22a%22"},
      {"http://h/apps/news.html",
       "/a\xe2\x80\xae"
       "b",
       "http://h/a%E2%80%AEb"},
      {"http://h/apps/news.html", "#part", ""},
      {"http://h/apps/news.html", "mailto:a@b.example", ""},
      {"http://h/apps/news.html", "javascript:alert(1)", ""},
      {"http://h/apps/news.html", "   ", ""},
      {"file:///etc/passwd", "x.html", ""},
      {"not a url", "x.html", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::resolveLinkAddress(c.page, c.href), c.expected) << c.page << " + " << c.href;
  }
}

// The links a page's view shows, in the window and in the browser's frame alike: what the
// opener would refuse at a tap is no link at all.
TEST(LinkAddress, KeepsOnlyWhatTheOpenerTakes) {
  struct Case {
    std::string href;
    const char* expected;
  };
  // Relative hrefs resolve first, then the result is judged. Refused are other schemes in any
  // letter case, a user name in the address, a port above 65535 and an address of over 5000
  // characters.
  const Case cases[] = {
      {"https://example.com?x=1", "https://example.com?x=1"},
      {"/お知らせ.html", "http://h/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B.html"},
      {"javascript:alert(1)", ""},
      {"JavaScript:alert(1)", ""},
      {"data:text/html,<script>alert(1)</script>", ""},
      {"http://user:pw@other.example/", ""},
      {"http://other.example:99999/", ""},
      {"https://example.com/" + std::string(5000, 'a'), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::openableLinkAddress("http://h/apps/news.html", c.href), c.expected) << c.href;
  }
}

}  // namespace
