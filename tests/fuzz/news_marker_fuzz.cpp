// Fuzz entry for the news page's change marker: the finder must never read outside the body
// and must give what a plain byte-by-byte scan gives.
#include "screens/news_marker.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool matchesAt(const uint8_t* data, std::size_t size, std::size_t at, const char* text) {
  const std::size_t length = std::strlen(text);
  if (at > size || size - at < length) return false;
  return std::memcmp(data + at, text, length) == 0;
}

std::optional<std::string> scanForMarker(const uint8_t* data, std::size_t size) {
  for (std::size_t start = 0; start < size; ++start) {
    if (!matchesAt(data, size, start, "meta name=\"changed\"")) continue;
    for (std::size_t end = start; end < size; ++end) {
      if (matchesAt(data, size, end, "/>")) {
        return std::string(reinterpret_cast<const char*>(data) + start, end - start);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past the body.
  auto* body = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  if (size > 0) std::memcpy(body, data, size);
  const std::optional<std::string> found = findNewsMarker(std::string_view(body, size));
  std::free(body);
  if (found != scanForMarker(data, size)) std::abort();
  return 0;
}
