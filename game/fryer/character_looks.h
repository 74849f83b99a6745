#pragma once

#include "state/slot_info.h"

#include <string>

/// Pictures and sounds of a fryer character, by its number (1-88), row (1-22) and kind
/// (number mod 4: 1 "mae", 2 "ushiro", 3 "koge", 0 "rare").
namespace character_looks {

inline constexpr int kStageCount = 10;

/// "rare", "mae", "ushiro" or "koge"; "mae" for a kind outside 0-3.
const char* kindName(int kind);
/// "_cya.png", "_kuro.png" or "_siro.png": the colour of the middle stages.
const char* colourSuffix(int row);
/// The collar left behind after 24 hours.
const char* collarPicture(int row);
/// Played at the jumps to stages 4, 7 and 10.
const char* growthSound(int kind);
/// Played when character n is harvested.
const char* harvestSound(int character);
/// The picture behind a cool or special seed; "" for a normal one.
const char* seedBackPicture(SEEDTYPE seed);

/// The ten stage pictures of one character: each a prefix and a suffix, so that stage 10 of
/// character 1 is "mae" + "_01.png".
struct StagePictures {
  std::string prefixes[kStageCount];
  std::string suffixes[kStageCount];

  /// The picture of stage 1-10 (clamped into that range).
  std::string stage(int stage) const;
};
StagePictures stagePicturesOf(int character, SEEDTYPE seed, int kind);

}  // namespace character_looks
