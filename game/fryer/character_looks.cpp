/*
 * Turns a character's number, seed and kind into picture and sound file names. What depends on the
 * row comes from one table through rowLook(), while the kind picks the last picture and the growth
 * sound, and the seed picks the first pictures and the back. stagePicturesOf() settles all ten
 * stages once, so that later lookups only join two strings. Numbers out of range fall back to a
 * valid entry and do not fail.
 */
#include "fryer/character_looks.h"

#include "rules/character_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace character_looks {
namespace {

// Holds pointers to string literals, so the functions below can return them without copying or
// ownership.
struct RowLook {
  const char* colourSuffix;
  const char* collar;
  /// Harvest sound of the row's rare fourth character; the other three play "get.mp3".
  const char* rareHarvestSound;
};

// clang-format off
constexpr std::array<RowLook, 22> kRowLooks = {{
    {"_cya.png",  "kubiwa_aka.png",      "a_omachi1.mp3"},  // row 1
    {"_cya.png",  "kubiwa_pink.png",     "a_omachi2.mp3"},  // row 2
    {"_cya.png",  "kubiwa_ao.png",       "a_omochi1.mp3"},  // row 3
    {"_cya.png",  "kubiwa_pink.png",     "a_omochi2.mp3"},  // row 4
    {"_cya.png",  "kubiwa_midori.png",   "a_omachi1.mp3"},  // row 5
    {"_cya.png",  "kubiwa_ao.png",       "a_omachi2.mp3"},  // row 6
    {"_kuro.png", "kubiwa_ao.png",       "a_omochi1.mp3"},  // row 7
    {"_siro.png", "kubiwa_ao.png",       "a_omochi2.mp3"},  // row 8
    {"_kuro.png", "kubiwa_aka.png",      "a_omachi1.mp3"},  // row 9
    {"_siro.png", "kubiwa_ao.png",       "a_omachi2.mp3"},  // row 10
    {"_siro.png", "kubiwa_pink.png",     "a_omochi1.mp3"},  // row 11
    {"_cya.png",  "kubiwa_ao.png",       "a_omochi2.mp3"},  // row 12
    {"_kuro.png", "kubiwa_gray.png",     "a_omachi1.mp3"},  // row 13
    {"_siro.png", "kubiwa_pink.png",     "a_omachi2.mp3"},  // row 14
    {"_cya.png",  "kubiwa_midori.png",   "a_omochi1.mp3"},  // row 15
    {"_siro.png", "kubiwa_ao.png",       "a_omochi2.mp3"},  // row 16
    {"_kuro.png", "kubiwa_murasaki.png", "a_omachi1.mp3"},  // row 17
    {"_cya.png",  "kubiwa_midori.png",   "a_omachi2.mp3"},  // row 18
    {"_siro.png", "kubiwa_aka.png",      "a_omochi1.mp3"},  // row 19
    {"_siro.png", "kubiwa_midori.png",   "a_omochi2.mp3"},  // row 20
    {"_kuro.png", "kubiwa_ao.png",       "a_omochi1.mp3"},  // row 21
    {"_cya.png",  "kubiwa_ao.png",       "a_omochi2.mp3"},  // row 22
}};
// clang-format on

constexpr std::array<const char*, 4> kKindNames = {"rare", "mae", "ushiro", "koge"};
// Indexed by kind, so the rare kind 0 comes first with growth4.mp3, and kinds 1 to 3 get growth1
// to growth3.
constexpr std::array<const char*, 4> kGrowthSounds = {"growth4.mp3", "growth1.mp3", "growth2.mp3",
                                                      "growth3.mp3"};

// Rows start at 1 and the array at 0. The clamp keeps the index valid: row 0 reads entry 0, row 30
// reads entry 21.
const RowLook& rowLook(int row) { return kRowLooks[std::clamp(row, 1, int(kRowLooks.size())) - 1]; }

const char* seedSuffix(SEEDTYPE seed) {
  switch (seed) {
    case SEEDTYPE::Cool:
      return "_cool.png";
    case SEEDTYPE::Special:
      return "_special.png";
    case SEEDTYPE::Normal:
      break;
  }
  // Also reached by a value outside the enum, which is then treated as normal.
  return "_normal.png";
}

}  // namespace

// The fallback is the name of kind 1, as in growthSound(), so picture and sound still match.
const char* kindName(int kind) { return kind >= 0 && kind < 4 ? kKindNames[kind] : "mae"; }

const char* colourSuffix(int row) { return rowLook(row).colourSuffix; }

const char* collarPicture(int row) { return rowLook(row).collar; }

const char* growthSound(int kind) {
  return kind >= 0 && kind < 4 ? kGrowthSounds[kind] : "growth1.mp3";
}

const char* harvestSound(int character) {
  if (!rules::isRareCharacter(character)) return "get.mp3";
  return rowLook(rules::characterRow(character)).rareHarvestSound;
}

const char* seedBackPicture(SEEDTYPE seed) {
  switch (seed) {
    case SEEDTYPE::Cool:
      return "cool_back.png";
    case SEEDTYPE::Special:
      return "special_back.png";
    case SEEDTYPE::Normal:
      break;
  }
  // Must not be null: buildPictures() reads the first character without a null test.
  return "";
}

std::string StagePictures::stage(int stage) const {
  // Callers may pass a raw stage: -1 gives index 0 and 12 gives index 9.
  int index = std::clamp(stage, 1, kStageCount) - 1;
  return prefixes[index] + suffixes[index];
}

StagePictures stagePicturesOf(int character, SEEDTYPE seed, int kind) {
  // An invalid number takes the look of row 1.
  int row = rules::isCharacterNumber(character) ? rules::characterRow(character) : 1;
  char finalSuffix[16];
  // The row is padded to two digits, so row 3 gives "_03.png".
  std::snprintf(finalSuffix, sizeof finalSuffix, "_%02d.png", row);
  StagePictures pictures;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    std::string& prefix = pictures.prefixes[stage - 1];
    std::string& suffix = pictures.suffixes[stage - 1];
    // Stages 1-3, 4-6 and 7-9 each share one file name, so the picture really changes only at 4, 7
    // and 10, where the jumps are. Stage 5 in row 7 is "tane02_kuro.png".
    if (stage <= 3) {
      prefix = "tane01";
      suffix = seedSuffix(seed);
    } else if (stage <= 9) {
      prefix = stage <= 6 ? "tane02" : "tane03";
      suffix = colourSuffix(row);
    } else {
      prefix = kindName(kind);
      suffix = finalSuffix;
    }
  }
  return pictures;
}

}  // namespace character_looks
