#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One caption of the news ticker as the ticker file gives it; a field the file leaves out
/// stays empty.
struct kCaption {
  std::string string;  ///< the text as shown
  std::string color;   ///< "#" and six hexadecimal digits: red, green, blue
  std::string speed;   ///< "SLOW", "MIDDLE" or "FAST"
  std::string url;     ///< opened by a tap on the moving text; empty: no link

  friend bool operator==(const kCaption&, const kCaption&) = default;
};

/// The captions of a ticker file, in file order. The file is XML read with entities processed
/// and every blank kept: its first top-level element is passed over, each child element of the
/// second one is a caption, and a caption's children named "string", "color", "speed" and
/// "url" set that field to their text (a later one of the same name wins, other names are
/// passed over). Nothing when the text is not well-formed or has no second top-level element.
std::vector<kCaption> parseTelopCaptions(std::string_view xml);
