#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Width of a run of UTF-8 text in design points.
using MeasureText = std::function<float(std::string_view)>;

/// Splits UTF-8 text into the lines a label shows: at every '\n', and, when `maxWidth` is
/// above 0, wherever a line would grow wider than it. Latin text breaks at its last blank
/// (which is dropped); Japanese text breaks between any two characters, except that a
/// closing mark (。、」 ...) never starts a line. A single character wider than the box
/// still gets a line of its own.
std::vector<std::string> breakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure);

}  // namespace engine
