#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace harness {

/// The shortest text that reads back as `value` (a float or a double).
template <class T>
std::string shortestText(T value) {
  char text[64];
#ifdef __EMSCRIPTEN__
  // The browser's C++ library has no floating-point to_chars: the fewest digits that read back.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
  }
  return text;
#else
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::to_string(value);
#endif
}

}  // namespace harness
