/*
 * Checks that listGameScreens respects what a registry was told beforehand, reading the outcome
 * back through has, create and names.
 */
#include "app/screen_list.h"

#include "engine/scene.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reports the string it was built with as its class name, so a created scene reveals which factory
// made it.
class NamedScene : public engine::Scene {
 public:
  explicit NamedScene(std::string name) : name_(std::move(name)) {}
  std::string className() const override { return name_; }

 private:
  std::string name_;
};

bool listed(const ScreenRegistry& registry, const std::string& name) {
  const std::vector<std::string> names = registry.names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Tests set the registry up before the game launches and lists its own screens: the list must
// fill in around their choices, not over them.
TEST(ScreenListTest, TheGamesListLeavesAStandInAndARemovalMadeBeforeIt) {
  ScreenRegistry registry;
  registry.add(ScreenName::kTitleScene, [] { return std::make_unique<NamedScene>("stand-in"); });
  // Nothing is registered under this name yet, so the registry must remember the removal itself
  // for the later listing to skip it.
  registry.remove(ScreenName::kStaff);
  listGameScreens(registry);
  listGameScreens(registry);

  EXPECT_EQ(registry.create(ScreenName::kTitleScene)->className(), "stand-in");
  EXPECT_FALSE(registry.has(ScreenName::kStaff));
  EXPECT_EQ(registry.create(ScreenName::kStaff), nullptr);
  EXPECT_FALSE(listed(registry, ScreenName::kStaff));
  for (const char* name : {ScreenName::kSplashScene, ScreenName::kMain, ScreenName::kSettingHelp}) {
    EXPECT_TRUE(registry.has(name)) << name;
    EXPECT_TRUE(listed(registry, name)) << name;
  }

  // Clearing drops the remembered removal along with the screens, so kStaff, refused above,
  // returns with the next listing.
  registry.clear();
  EXPECT_FALSE(registry.has(ScreenName::kSplashScene));
  listGameScreens(registry);
  EXPECT_TRUE(registry.has(ScreenName::kStaff));
  EXPECT_TRUE(listed(registry, ScreenName::kStaff));
}

}  // namespace
