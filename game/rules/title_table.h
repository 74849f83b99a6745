#pragma once

#include <string_view>

namespace rules {

/// The player's title (UTF-8) at `level`; levels below 1 get the first title.
std::string_view titleForLevel(int level);

}  // namespace rules
