// The character draw of Utils: a fresh generator per draw, seeded from the system's random
// device, so no draw can be foreseen from an earlier one.
#include "engine/random.h"
#include "rules/character_draw.h"
#include "rules/draw_tables.h"
#include "state/utils.h"

#include <random>

namespace {

int drawFresh(rules::DrawSeed seed, int growPattern, int level) {
  std::mt19937 generator(engine::systemRandom());
  return rules::drawCharacter(rules::drawRow(seed, growPattern, level), generator);
}

}  // namespace

int Utils::getRandomCharacterN(const int& growPattern, const int& level) {
  return drawFresh(rules::DrawSeed::Normal, growPattern, level);
}

int Utils::getRandomCharacterC(const int& growPattern, const int& level) {
  return drawFresh(rules::DrawSeed::Cool, growPattern, level);
}

int Utils::getRandomCharacterS(const int& growPattern, const int& level) {
  return drawFresh(rules::DrawSeed::Special, growPattern, level);
}
