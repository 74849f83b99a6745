#include "rules/character_table.h"

#include <array>

namespace rules {
namespace {

struct CharacterTraits {
  float durationFactor;
  int harvestReward;
};

constexpr CharacterTraits kOutOfRange = {1.0f, 1};

// One line per row of four characters: character 4r-3, 4r-2, 4r-1, 4r.
// clang-format off
constexpr std::array<CharacterTraits, kCharacterCount> kCharacters = {{
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.1f, 20},  // row 1
    {1.1f,  5}, {1.1f,  2}, {1.0f,  1}, {1.2f, 20},  // row 2
    {1.0f,  5}, {1.1f,  2}, {1.2f,  1}, {1.2f, 20},  // row 3
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.2f, 20},  // row 4
    {1.2f,  5}, {1.2f,  2}, {1.1f,  1}, {1.3f, 20},  // row 5
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.1f, 10},  // row 6
    {1.1f,  5}, {1.1f,  2}, {1.0f,  1}, {1.2f, 10},  // row 7
    {1.0f,  5}, {1.1f,  2}, {1.2f,  1}, {1.2f, 10},  // row 8
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.2f, 10},  // row 9
    {1.2f,  5}, {1.2f,  2}, {1.1f,  1}, {1.3f, 15},  // row 10
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.1f, 15},  // row 11
    {1.1f,  5}, {1.1f,  2}, {1.0f,  1}, {1.2f, 10},  // row 12
    {1.0f,  5}, {1.1f,  2}, {1.2f,  1}, {1.2f, 10},  // row 13
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.2f, 10},  // row 14
    {1.2f,  5}, {1.2f,  2}, {1.1f,  1}, {1.3f, 10},  // row 15
    {1.0f,  3}, {1.0f,  2}, {1.0f,  1}, {1.1f, 10},  // row 16
    {1.1f,  3}, {1.1f,  2}, {1.0f,  1}, {1.2f, 10},  // row 17
    {1.0f,  3}, {1.1f,  2}, {1.2f,  1}, {1.2f, 10},  // row 18
    {1.0f,  5}, {1.0f,  2}, {1.0f,  1}, {1.2f, 10},  // row 19
    {1.2f,  5}, {1.2f,  2}, {1.1f,  1}, {1.3f, 10},  // row 20
    {1.0f,  5}, {1.1f,  2}, {1.2f,  1}, {1.0f, 10},  // row 21
    {1.4f, 30}, {1.3f, 10}, {1.3f,  5}, {1.5f, 50},  // row 22
}};
// clang-format on

const CharacterTraits& traitsOf(int n) {
  return isCharacterNumber(n) ? kCharacters[n - 1] : kOutOfRange;
}

}  // namespace

bool isCharacterNumber(int n) { return n >= 1 && n <= kCharacterCount; }

bool isRareCharacter(int n) { return n % kCharactersPerRow == 0; }

int characterRow(int n) { return (n + kCharactersPerRow - 1) / kCharactersPerRow; }

float durationFactor(int n) { return traitsOf(n).durationFactor; }

int harvestReward(int n) { return traitsOf(n).harvestReward; }

int baseGrowthSeconds(int n) {
  // The product stays in single precision on purpose: 1.3f x 1500 is 1949, and stored growth
  // times of running installations rely on that second.
  const float seconds = durationFactor(n) * static_cast<float>(kBaseGrowthSeconds);
  return static_cast<int>(seconds);
}

}  // namespace rules
