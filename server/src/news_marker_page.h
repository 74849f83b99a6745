#pragma once

#include <string>

// The news marker page carries its marker as `<meta name="changed" content="..." />`; the game
// reads the tag from `meta name="changed"` up to the next "/>", so the tag must close with "/>"
// and its value must not contain one.
namespace news_marker_page {

/// `page` with its marker tag's value replaced by `marker` (the tag is added to the head when
/// the page has none).
std::string withMarker(const std::string& page, const std::string& marker);

/// `text` made safe inside a double-quoted HTML attribute.
std::string escapeAttribute(const std::string& text);

}  // namespace news_marker_page
