#pragma once

#include "engine/geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// How a kind of block of a page is set, from its stylesheet.
struct BlockStyle {
  std::optional<Color3B> colour;
  /// Font size as a multiple of the page's base size (1rem); 0: the view's own.
  float fontScale = 0;
  /// A band behind the block, the width of the text column.
  std::optional<Color4B> background;
  /// A bar along the block's left edge (design points of the base size: 16 px = 1 rem).
  float barWidth = 0;
  Color3B barColour;
  bool centred = false;
};

/// The part of a page's CSS that the desktop's web view draws: the colours of the page, of
/// its card (the body) and of its text and links, the body's line height, and headings' size,
/// colour, band and left bar. Lengths are in CSS pixels (16 to the rem).
struct PageStyle {
  std::optional<Color4B> pageBackground;  ///< html's background colour
  std::optional<Color4B> cardBackground;  ///< body's
  std::optional<Color4B> cardBorder;
  float cardBorderWidth = 0;
  std::optional<Color3B> textColour;
  std::optional<Color3B> linkColour;
  /// Between baselines as a multiple of the font size; 0: the font's own.
  float lineHeight = 0;
  std::array<BlockStyle, 6> headings;  ///< h1 ... h6
};

/// Bytes of a stylesheet that are read; the rest is left out.
inline constexpr std::size_t kMaxStylesheetBytes = 64 * 1024;

/// Reads `css` (type selectors, :root, custom properties and var(), colours by hex, rgb(),
/// rgba() and a few names, lengths in px, em, rem and %); what it does not know it passes
/// over, rules inside @-blocks included. Anything parses.
PageStyle readPageStyle(std::string_view css);

}  // namespace engine
