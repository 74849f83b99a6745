#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Width of a run of UTF-8 text in design points.
using MeasureText = std::function<float(std::string_view)>;

/// Splits UTF-8 text into the lines a label shows: at every '\n' (kept exactly), and, when
/// `maxWidth` is above 0, wherever a line would grow wider than it. A line ends at a blank
/// (dropped) or between two Japanese characters, but never inside a katakana word or a Latin
/// or number token ("A-POINT", "1,234"), nor between a number and its unit ("24時間", "10%");
/// a closing mark (。、）」 ...) never starts a line and an opening one (「（ ...) never ends
/// one. A word wider than the whole box is cut where it overflows; a single character wider
/// than the box still gets a line of its own.
std::vector<std::string> breakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure);

}  // namespace engine
