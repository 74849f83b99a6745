/*
 * Writes a number with thousands separators, working on its decimal digits.
 */
#include "screen_kit/apoint_text.h"

namespace apoint_text {

std::string withThousandsSeparators(long value) {
  std::string digits = std::to_string(value < 0 ? -(long long)value : (long long)value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 the commas fall at i = 1 and i = 4, with 6 and 3 digits left.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace apoint_text
