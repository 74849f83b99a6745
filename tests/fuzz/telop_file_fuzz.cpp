// Fuzz entry for the ticker file reader: any bytes from the file storage host must read
// without a crash, the same way twice, and never give more caption text than the file holds
// (entities and line ends only ever shorten text).
#include "ticker/telop_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const std::vector<kCaption> captions = parseTelopCaptions(file);
  std::size_t textBytes = 0;
  for (const kCaption& c : captions) {
    textBytes += c.string.size() + c.color.size() + c.speed.size() + c.url.size();
  }
  if (textBytes > size) std::abort();
  if (parseTelopCaptions(file) != captions) std::abort();
  return 0;
}
