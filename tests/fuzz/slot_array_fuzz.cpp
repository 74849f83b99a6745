// Fuzz entry for the stored fryer array: decoding foreign bytes never crashes, reads every field
// from its own offset, and writing the records back changes only what readers ignore.
#include "state/slot_info.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

uint32_t wordAt(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::span<const uint8_t> bytes(data, size);
  auto slots = SlotRecords::decode(bytes);
  require(slots.has_value() == (size == 420));
  if (!slots) return 0;
  for (int i = 0; i < 15; ++i) {
    const uint8_t* r = data + 28 * i;
    const SlotInfo& slot = (*slots)[i];
    require(slot.slotIndex == int32_t(wordAt(r)));
    require(slot.character == int32_t(wordAt(r + 4)));
    require(slot.occupied == (r[8] != 0));
    require(int32_t(slot.seedType) == int32_t(wordAt(r + 12)));
    require(slot.startTime == int64_t(wordAt(r + 16)));
    require(slot.duration == int32_t(wordAt(r + 20)));
    require(slot.kind == int32_t(wordAt(r + 24)));
  }
  auto written = SlotRecords::encode(*slots);
  require(written.size() == 420);
  for (std::size_t at = 0; at < 420; ++at) {
    std::size_t inRecord = at % 28;
    if (inRecord == 8) {
      require(written[at] == (data[at] != 0 ? 1 : 0));
    } else if (inRecord > 8 && inRecord < 12) {
      require(written[at] == 0);
    } else {
      require(written[at] == data[at]);
    }
  }
  require(SlotRecords::decode(written) == slots);
  return 0;
}
