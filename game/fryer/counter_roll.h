#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// Counters of the fryer that count up (or down) to a new value instead of jumping to it.
/// The label itself takes its new text at once, so whatever reads it finds the value; while
/// the count runs it is see-through and a stand-in beside it shows the numbers passing.
namespace counter_roll {

inline constexpr float kSeconds = 0.4f;
/// The stand-in's name is the label's name with this added (tag 101's: "apoint").
inline constexpr const char* kStandInSuffix = "_rolling";

using Format = std::function<std::string(long)>;

/// Sets `label` to `format(value)`, rolling from the number it showed when both are numbers
/// and they differ; a roll still running starts again from the number it has reached.
void rollTo(engine::Label& label, long value, const Format& format);

/// The number a counter's text shows, its "," separators and leading zeros ignored; -1 when
/// the text is not a number.
long shownNumber(const std::string& text);

}  // namespace counter_roll
