// The art's 22 dog designs against the game's own character tables: the middle growth
// stages and the collar left behind must show the colours of the character that grows.
#include "art/dog_design.h"
#include "fryer/character_looks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string familySuffix(art::DogDesign::Family family) {
  switch (family) {
    case art::DogDesign::Family::Black:
      return "_kuro.png";
    case art::DogDesign::Family::White:
      return "_siro.png";
    case art::DogDesign::Family::Brown:
      break;
  }
  return "_cya.png";
}

TEST(DogDesigns, MatchTheGamesStageColoursAndCollarsRowByRow) {
  std::set<std::string> names;
  for (int row = 1; row <= art::kDesignCount; ++row) {
    SCOPED_TRACE(row);
    const art::DogDesign& design = art::dogDesign(row);
    EXPECT_EQ(familySuffix(design.family), character_looks::colourSuffix(row));
    EXPECT_EQ("kubiwa_" + std::string(design.collar) + ".png", character_looks::collarPicture(row));
    EXPECT_TRUE(names.insert(design.name).second) << design.name << " is named twice";
  }
}

}  // namespace
