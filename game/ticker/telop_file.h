#pragma once

#include <optional>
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
/// passed over). Nothing when the text is no ticker file at all: not well-formed, or without a
/// second top-level element (an error page, say); an empty list for a file without captions.
std::optional<std::vector<kCaption>> readTelopFile(std::string_view xml);

/// The captions of `xml` as `readTelopFile` reads them; none when it is no ticker file.
std::vector<kCaption> parseTelopCaptions(std::string_view xml);

/// True when no caption has text to show: the strip stays clear.
bool noCaptionHasText(const std::vector<kCaption>& captions);
