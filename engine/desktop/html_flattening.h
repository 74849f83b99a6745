#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Elements nested deeper than this, or formatting elements left open across more than
/// kMaxHtmlReopenings later tags, make a page costly (see below).
inline constexpr int kMaxHtmlNesting = 200;
inline constexpr long kMaxHtmlReopenings = 50000;

/// Whether building the tree of `html` could cost far more than its size. An HTML tree builder
/// keeps every open element with each one nested in it, and opens formatting elements left
/// open (a <b> never closed) again in every block that follows: memory grows with the square
/// of the input, a few kilobytes of such markup take gigabytes. A quick scan of the tags tells.
bool isCostlyToParse(std::string_view html);

/// `html` without its structure: every tag but the inline ones becomes "<p>", inline ones a
/// blank; comments, scripts, styles and the title go. Entities stay for the parser to decode.
/// Safe to build at any size.
std::string flattenedHtml(std::string_view html);

}  // namespace engine
