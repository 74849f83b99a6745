#pragma once

#include <string>

/// How an A-POINT amount is written on the counters and in the shop.
namespace apoint_text {

/// `value` in decimal with a "," before every group of three digits that has a digit in
/// front of it: 1234567 -> "1,234,567", 999 -> "999", -1234 -> "-1,234".
std::string withThousandsSeparators(long value);

}  // namespace apoint_text
