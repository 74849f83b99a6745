/*
 * Runs the wallpaper gallery with a desktop host that saves into a test folder: tiles and header,
 * grid layout, new marks, saving a picture, and the warning screen that leads to the gallery.
 * States are stored before the gallery opens, since its tiles are built from them; taps then go to
 * tiles scrolled into view. Results are read from the dialogs, the recorded host calls, the saved
 * file and the store. A state of 0 is locked, 1 unlocked and new, 2 unlocked and seen.
 */
#include "galleries/wallpaper.h"

#include "collection_fixture.h"
#include "dialogs/alert_dialog.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "galleries/gallery_grid.h"
#include "galleries/gallery_header_looks.h"
#include "galleries/wallpaper_agree.h"
#include "galleries/wallpaper_item.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const GalleryHeaderLook& kHeader = gallery_header_looks::kWallpaper;

// The gallery on the headless backend, with the book's stand-ins for the title screen and the
// desktop host saving pictures into a folder of the test's own.
class WallpaperTest : public collection_test::CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    pictures_ =
        std::filesystem::path(engine::FileUtils::instance().writableDataPath()) / "Pictures";
    // Works on a copy of the current settings and changes one field, so that the others keep what
    // the base fixture gave them.
    desktop_host::DesktopHostSettings settings = host().settings();
    settings.picturesFolder = pictures_;
    host().configure(settings);
  }

  /// Stores the wallpaper states: index -> state, every other one locked.
  static void storeStates(const std::map<int, int>& states) {
    // The whole array is replaced, so nothing stays from an earlier case. Each index must be below
    // kWallpaperCount, as it is not checked.
    std::vector<int32_t> all(Utils::kWallpaperCount, 0);
    for (const auto& [index, state] : states) all[std::size_t(index)] = state;
    Utils::setIntArrayForKey(StoreKey::kWallpapersStatus, all);
  }
  static std::vector<int32_t> storedStates() {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  }

  // Each call builds a new gallery scene, which is how a test sees states it stored after an
  // earlier opening. References to the previous gallery should not be used after it.
  Wallpaper& openGallery() {
    director().runWithScene(Wallpaper::createScene());
    frames(2);
    Wallpaper* shown = screen<Wallpaper>();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  WallpaperItem& tile(Wallpaper& gallery, int index) {
    WallpaperItem* found = gallery.tile(index);
    EXPECT_NE(found, nullptr) << "tile " << index;
    return *found;
  }
  /// Scrolls the tile to the middle of the view and taps it.
  void tapTile(Wallpaper& gallery, int index) {
    WallpaperItem& shown = tile(gallery, index);
    // A tile at height y in the container appears at the container's position plus y. For y = 1461
    // the container goes to kViewHeight / 2 - 1461, which puts the tile at half the view's height.
    // The tap below uses the tile's world position and so has to follow the scroll.
    gallery.grid().setInnerContainerPosition(
        {0, gallery_grid::kViewHeight / 2 - shown.position().y});
    frames(2);
    tapNode(shown);
  }
  static std::string labelText(const engine::Node& screen, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(screen.getChildByName(name));
    // A label that is missing or of another type gives a text that no expected count matches, so
    // the comparison fails with a readable message.
    return label != nullptr ? label->string() : "<none>";
  }
  static std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    // Binary mode keeps line-end bytes as they are, which a comparison of picture files needs.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path pictures_;
};

TEST_F(WallpaperTest, TilesShowTheirStatesAndTheHeaderCountsTheUnlocked) {
  struct Case {
    const char* name;
    std::map<int, int> states;
    const char* count;
    bool complete;
  };
  std::map<int, int> allSeen;
  for (int i = 0; i < 20; ++i) allSeen[i] = 2;
  // Copied while complete, then one entry is taken out: 19 of 20 is the nearest count that must
  // not bring the complete mark.
  std::map<int, int> allButOne = allSeen;
  allButOne.erase(13);
  const Case cases[] = {
      {"all locked", {}, "0", false},
      {"some new, some seen", {{6, 1}, {11, 2}, {19, 1}}, "3", false},
      {"nineteen", allButOne, "19", false},
      {"all twenty", allSeen, "20", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeStates(c.states);
    Wallpaper& gallery = openGallery();
    EXPECT_EQ(labelText(gallery, kHeader.countName), c.count);
    EXPECT_EQ(labelText(gallery, kHeader.totalName), "20");
    EXPECT_EQ(gallery.getChildByName(kHeader.completeName) != nullptr, c.complete);
    ASSERT_EQ(gallery.grid().innerContainer().childCount(), 20u);
    for (int index = 0; index < 20; ++index) {
      const auto found = c.states.find(index);
      const int state = found != c.states.end() ? found->second : 0;
      char picture[32];
      // Pictures are numbered from 1, and number 00 is the one for locked tiles: index 6 shows
      // select_wp07.png when unlocked and select_wp00.png when not.
      std::snprintf(picture, sizeof picture, "select_wp%02d.png", state > 0 ? index + 1 : 0);
      WallpaperItem& shown = tile(gallery, index);
      EXPECT_EQ(shown.textureName(), picture) << "tile " << index;
      // Only state 1 has a badge; a seen wallpaper is unlocked and counted but not marked.
      EXPECT_EQ(shown.newBadge() != nullptr, state == 1) << "tile " << index;
    }
  }
}

TEST_F(WallpaperTest, TilesSitInThreeColumnsOfTheScrollingGrid) {
  Wallpaper& gallery = openGallery();
  EXPECT_EQ(gallery.grid().innerContainerSize().height, Wallpaper::kGridHeight);
  EXPECT_EQ(gallery.grid().position(), engine::Vec2(0, 200));
  // The column is index % 3, with x at 110, 320 and 530; the row is index / 3, each 224 lower than
  // the one before. Index 19 is row 6, column 1: x is 320 and y is 1461 - 6 * 224 = 117.
  const std::map<int, engine::Vec2> expected = {
      {0, {110, 1461}}, {2, {530, 1461}}, {4, {320, 1237}}, {18, {110, 117}}, {19, {320, 117}}};
  for (const auto& [index, position] : expected) {
    EXPECT_EQ(tile(gallery, index).position(), position) << "tile " << index;
  }
  // The badge hangs from the tile's top-left corner.
  storeStates({{6, 1}});
  Wallpaper& again = openGallery();
  engine::Sprite* badge = tile(again, 6).newBadge();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->position(), engine::Vec2(0, 224));
  // The anchor is the badge's own top-left corner, so it reaches right and down from that point,
  // over the tile.
  EXPECT_EQ(badge->anchorPoint(), engine::Vec2(0, 1));
  EXPECT_GT(badge->numberOfRunningActions(), 0u);
}

TEST_F(WallpaperTest, OnlyTheCloseButtonTurnsNewMarksToSeen) {
  storeStates({{6, 1}, {2, 2}, {15, 1}});
  Wallpaper& gallery = openGallery();
  EXPECT_EQ(audio_->currentMusic(), "loop.wav");
  const std::vector<int32_t> before = storedStates();
  // Looking, scrolling and tapping change nothing.
  tapTile(gallery, 4);
  // Wallpaper 15 is unlocked, so this tap opens the save dialog. It is answered below with button
  // 1, the cancelling one, before the close button is used.
  tapTile(gallery, 15);
  AlertDialog::close(gallery, Wallpaper::kSaveDialogTag, 1);
  EXPECT_EQ(storedStates(), before);

  tapNode(*gallery.getChildByName(kHeader.closeName));
  // One sound is from cancelling the dialog, the other from the close button.
  EXPECT_EQ(effectsPlayed("click2.wav"), 2);
  EXPECT_EQ(runningScreen(), "TitleScene");
  std::vector<int32_t> seen(20, 0);
  // 6 and 15 turn from new to seen, 2 was seen before, and the locked ones stay at 0.
  seen[2] = seen[6] = seen[15] = 2;
  EXPECT_EQ(storedStates(), seen);

  Wallpaper& next = openGallery();
  EXPECT_EQ(tile(next, 6).newBadge(), nullptr);
  EXPECT_EQ(tile(next, 6).textureName(), "select_wp07.png");
}

TEST_F(WallpaperTest, ALockedTileOnlyClicks) {
  storeStates({{3, 2}});
  Wallpaper& gallery = openGallery();
  // Wallpaper 0 is locked, because only 3 was stored as unlocked. The click is heard, but no
  // dialog may follow.
  tapTile(gallery, 0);
  EXPECT_EQ(effectsPlayed("click.wav"), 1);
  EXPECT_EQ(AlertDialog::find(gallery, Wallpaper::kSaveDialogTag), nullptr);
}

TEST_F(WallpaperTest, SavingHandsTheFullPictureToTheHostAndSaysSoAtOnce) {
  storeStates({{11, 2}});
  Wallpaper& gallery = openGallery();
  tapTile(gallery, 11);
  AlertDialog* question = AlertDialog::find(gallery, Wallpaper::kSaveDialogTag);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->title(), "壁紙保存");
  EXPECT_EQ(question->body(), "この壁紙を端末本体に保存しますか？");
  EXPECT_EQ(question->localZOrder(), 5);
  ASSERT_EQ(question->buttonCount(), 2u);
  EXPECT_EQ(question->button(0)->normalImage(), "alert_button_07_01_off.png");
  EXPECT_EQ(question->button(1)->normalImage(), "alert_button_07_02_off.png");
  engine::Node* picture = question->getChildByName(Wallpaper::kSaveDialogPictureName);
  ASSERT_NE(picture, nullptr);
  // The question shows the small tile picture, while the file handed over later is the full
  // wp_12.png. Both numbers are the index 11 plus one.
  EXPECT_EQ(picture->textureName(), "select_wp12.png");
  EXPECT_EQ(picture->position(), question->frameBottom().position() + engine::Vec2(0, 200));
  // Added last: drawn over the frame and its buttons.
  EXPECT_EQ(question->children().back(), picture);

  // Cancelling saves nothing.
  tapNode(*question->button(1));
  EXPECT_EQ(AlertDialog::find(gallery, Wallpaper::kSaveDialogTag), nullptr);
  EXPECT_TRUE(bridgeCalls("saveImageToDevice").empty());
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);

  // The cancelled dialog is gone, so the second tap opens a new one. It is looked up again instead
  // of being reached through the old pointer.
  tapTile(gallery, 11);
  tapNode(*AlertDialog::find(gallery, Wallpaper::kSaveDialogTag)->button(0));
  const std::string full = engine::FileUtils::instance().fullPathForFilename("wp_12.png");
  ASSERT_FALSE(full.empty());
  // Comparing the whole list also shows that the host was asked exactly once, with the full path
  // and not the bare name.
  EXPECT_EQ(bridgeCalls("saveImageToDevice"),
            std::vector<std::string>{"saveImageToDevice " + full});
  AlertDialog* saved = AlertDialog::find(gallery, Wallpaper::kSavedDialogTag);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->title(), "壁紙保存完了");
  EXPECT_EQ(saved->body(), "壁紙を端末本体に保存しました。");
  EXPECT_EQ(AlertDialog::find(gallery, Wallpaper::kSaveDialogTag), nullptr);
  // The saved file must be the same picture byte for byte, under the same name.
  EXPECT_EQ(fileBytes(pictures_ / "wp_12.png"), fileBytes(full));
  EXPECT_EQ(storedStates()[11], 2);

  tapNode(*saved->button(0));
  EXPECT_EQ(AlertDialog::find(gallery, Wallpaper::kSavedDialogTag), nullptr);
}

TEST_F(WallpaperTest, AWallpaperWithoutItsPictureIsNotSaved) {
  storeStates({{0, 2}});
  Wallpaper& gallery = openGallery();
  tapTile(gallery, 0);
  // The dialog is opened while the search paths still work; they are emptied only for the moment
  // of the answer, so that wp_01.png cannot be found. FileUtils is one shared object, so the paths
  // are put back at once.
  const std::vector<std::string> folders = engine::FileUtils::instance().searchPaths();
  engine::FileUtils::instance().setSearchPaths({});
  // Button 0 is the one that saves. Without a picture the answer ends in a log line: no host call
  // and no dialog that reports success.
  AlertDialog::close(gallery, Wallpaper::kSaveDialogTag, 0);
  engine::FileUtils::instance().setSearchPaths(folders);
  EXPECT_TRUE(bridgeCalls("saveImageToDevice").empty());
  EXPECT_EQ(AlertDialog::find(gallery, Wallpaper::kSavedDialogTag), nullptr);
  EXPECT_TRUE(logged("no picture wp_01.png to save"));
}

TEST_F(WallpaperTest, TheWarningLeadsToTheGalleryOnlyWhenAccepted) {
  director().runWithScene(WallpaperAgree::createScene());
  frames(2);
  WallpaperAgree* warning = screen<WallpaperAgree>();
  ASSERT_NE(warning, nullptr);
  tapNode(*warning->findByName(WallpaperAgree::kDisagreeButtonName));
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);
  EXPECT_EQ(runningScreen(), "TitleScene");
  // The default of -1 comes back only when nothing is stored, so declining must leave the key
  // unwritten rather than store a refusal.
  EXPECT_EQ(store().getInt(StoreKey::kAgreeWall, -1), -1);

  director().runWithScene(WallpaperAgree::createScene());
  frames(2);
  // The second scene has a warning screen of its own, so the pointer from the first round is
  // replaced before it is used.
  warning = screen<WallpaperAgree>();
  ASSERT_NE(warning, nullptr);
  tapNode(*warning->findByName(WallpaperAgree::kAgreeButtonName));
  EXPECT_EQ(effectsPlayed("click.wav"), 1);
  // Accepting stores 1 and goes on to the gallery.
  EXPECT_EQ(store().getInt(StoreKey::kAgreeWall, -1), 1);
  EXPECT_EQ(runningScreen(), "Wallpaper");
}

}  // namespace
