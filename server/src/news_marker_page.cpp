/*
 * Puts a marker into an HTML page as text, without parsing the HTML: the tag is found by its
 * literal start, and its value is escaped before it goes in.
 */
#include "news_marker_page.h"

namespace news_marker_page {

namespace {

constexpr std::string_view kTagStart = "meta name=\"changed\"";
constexpr std::string_view kTagEnd = "/>";

// Leaves out the opening "<" and the closing "/>", since withMarker may keep the ones already in
// the page.
std::string markerTag(const std::string& marker) {
  return std::string(kTagStart) + " content=\"" + escapeAttribute(marker) + "\" ";
}

}  // namespace

std::string escapeAttribute(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        // This also keeps "/>" out of the value: "a/>b" becomes "a/&gt;b".
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string withMarker(const std::string& page, const std::string& marker) {
  const auto start = page.find(kTagStart);
  if (start == std::string::npos) {
    const std::string tag = "<" + markerTag(marker) + std::string(kTagEnd);
    const auto head = page.find("<head>");
    // The search is for exactly "<head>", so a page whose head tag has attributes or capitals gets
    // the marker at its very front.
    if (head == std::string::npos) return tag + "\n" + page;
    const auto afterHead = head + std::string_view("<head>").size();
    return page.substr(0, afterHead) + "\n" + tag + page.substr(afterHead);
  }
  const auto end = page.find(kTagEnd, start);
  if (end != std::string::npos) return page.substr(0, start) + markerTag(marker) + page.substr(end);
  // A tag closed by a bare ">" would hide the marker from the game; close it properly.
  const auto close = page.find('>', start);
  const std::string rest = close == std::string::npos ? "" : page.substr(close + 1);
  return page.substr(0, start) + markerTag(marker) + std::string(kTagEnd) + rest;
}

}  // namespace news_marker_page
