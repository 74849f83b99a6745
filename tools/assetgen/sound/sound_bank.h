#pragma once

#include "asset_manifest.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace synth {

/// The game's sounds and music made by our synthesiser, as Ogg Vorbis files (whatever the name
/// ends in: the engine goes by content). Safe to use from several threads at once.
class SoundBank {
 public:
  /// The Ogg Vorbis file of a sound or music entry; nothing for a name the bank has no sound for.
  std::optional<std::vector<uint8_t>> make(const AssetEntry& entry) const;
};

}  // namespace synth
