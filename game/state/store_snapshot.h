#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class KvStore;
}

// A game as it moves from one device to another: every stored value of the catalogue with its
// kind, except those that belong to the device (the clock anchors, the notification moment,
// the purchase ledger and the transfer keys themselves).
namespace store_snapshot {

inline constexpr int kVersion = 1;

/// True for the keys that stay with the device.
bool staysWithDevice(std::string_view key);

/// {"version": 1, "values": {KEY: {"type": ..., "value": ...}}} of every moving key `store`
/// holds; bytes in base64, long values as decimal text.
std::string make(const engine::KvStore& store);

using Value = std::variant<bool, int32_t, float, std::string, std::vector<uint8_t>>;

struct Entry {
  std::string key;
  Value value;
};

/// What a snapshot from outside may write: only the moving keys of the catalogue, each value
/// of its key's kind, numbers held to the store's ranges as the store itself reads them;
/// whatever else it holds is dropped. Nothing when it is not a snapshot of a version this game
/// reads.
struct Checked {
  std::vector<Entry> entries;
  int dropped = 0;
};
std::optional<Checked> check(std::string_view snapshotJson);

/// Makes `store`'s moving values those of `checked`: each written, every moving key absent
/// from it removed. The caller's commit writes it all at once.
void write(const Checked& checked, engine::KvStore& store);

/// What the player is shown before taking a game.
struct Summary {
  int level = 1;
  int apoint = 0;
  int collection = 0;
  int wallpapers = 0;
};
Summary summarise(const Checked& checked);

}  // namespace store_snapshot
