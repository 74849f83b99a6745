/*
 * Runs small pages through withMarker and compares the whole result, so the marker's value, the
 * tag's exact shape and its place in the page are all pinned. A second test pins which characters
 * escapeAttribute rewrites.
 */
#include "src/news_marker_page.h"

#include <gtest/gtest.h>

namespace {

TEST(NewsMarkerPage, PutsTheMarkerIntoATagClosedBySlashAngle) {
  struct Case {
    const char* page;
    const char* expected;
  };
  const Case cases[] = {
      {"<head><meta name=\"changed\" content=\"old\" /></head>",
       "<head><meta name=\"changed\" content=\"new\" /></head>"},
      {"<head><meta name=\"changed\" content=\"old\"/></head>",
       "<head><meta name=\"changed\" content=\"new\" /></head>"},
      // A tag closed by a bare ">" is mended, or the game would never see the marker.
      {"<head><meta name=\"changed\" content=\"old\"></head>",
       "<head><meta name=\"changed\" content=\"new\" /></head>"},
      {"<html><head><title>t</title></head></html>",
       "<html><head>\n<meta name=\"changed\" content=\"new\" /><title>t</title></head></html>"},
      {"<p>no head</p>", "<meta name=\"changed\" content=\"new\" />\n<p>no head</p>"},
      {"", "<meta name=\"changed\" content=\"new\" />\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(news_marker_page::withMarker(c.page, "new"), c.expected);
  }
}

TEST(NewsMarkerPage, EscapesWhatWouldEndTheAttributeOrTheTag) {
  // The slash itself stays: "/>" comes out as "/&gt;", which no longer closes a tag.
  EXPECT_EQ(news_marker_page::escapeAttribute("a&b\"c<d>e/>"), "a&amp;b&quot;c&lt;d&gt;e/&gt;");
  // Text beyond ASCII has to pass byte for byte, since only the markup characters are rewritten.
  EXPECT_EQ(news_marker_page::escapeAttribute("2024年4月1日"), "2024年4月1日");
}

}  // namespace
