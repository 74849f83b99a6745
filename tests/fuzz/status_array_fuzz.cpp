// Fuzz entry for the stored status arrays (wallpapers, collection): bytes of any length either
// read as exactly the array they encode or as nothing, and write back byte for byte.
#include "state/int_array_bytes.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (std::size_t count : {std::size_t(20), std::size_t(22)}) {
    const auto values = decodeIntArray(bytes, count);
    require(values.has_value() == (size == 4 * count));
    if (!values) continue;
    require(values->size() == count);
    const auto written = encodeIntArray(*values);
    require(written.size() == size);
    for (std::size_t i = 0; i < size; ++i) require(written[i] == data[i]);
  }
  return 0;
}
