/*
 * Checks the picture row that collection_banner::addTo builds for a number of collected
 * characters. The number is out of 88 and the percentage is cut, not rounded: 27 (30.7%) shows 30
 * and 71 (80.7%) shows 80.
 */
#include "dialogs/collection_banner.h"

#include "fryer_play_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BannerTest = FryerPlayTest;

struct BannerCase {
  int collection;
  std::vector<std::string> pictures;
  // Each step is the width of the picture being placed: 640 + 140 = 780, then 780 + 160 = 940.
  std::vector<float> centresX;  ///< digits 140 wide, "%.png" 160
};

TEST_F(BannerTest, PercentageStartsAtTheRightEdgeEachPictureAfterTheLast) {
  const std::vector<BannerCase> cases = {
      {27, {"3.png", "0.png", "%.png"}, {640, 780, 940}},
      {71, {"8.png", "0.png", "%.png"}, {640, 780, 940}},
      {88, {"1.png", "0.png", "0.png", "%.png"}, {640, 780, 920, 1080}},
  };
  for (const BannerCase& c : cases) {
    auto row = engine::Node::create();
    collection_banner::addTo(*row, c.collection);
    std::vector<std::string> pictures;
    std::vector<float> centresX;
    for (engine::Node* picture : row->children()) {
      pictures.push_back(picture->textureName());
      centresX.push_back(picture->position().x);
      EXPECT_EQ(picture->position().y, 568);
    }
    EXPECT_EQ(pictures, c.pictures) << c.collection;
    EXPECT_EQ(centresX, c.centresX) << c.collection;
  }
}

}  // namespace
