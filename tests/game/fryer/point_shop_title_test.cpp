/*
 * Takes the shop through one visit over the title screen, with a video becoming ready, a pack
 * bought and the video's result arriving, and checks that the title and the open shop stay in
 * step.
 */
#include "engine/label.h"
#include "engine/menu_item.h"
#include "shop/point_shop.h"
#include "title_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The point shop opened by its button on the title screen of a launched game.
class PointShopOverTitleTest : public TitleTest {
 protected:
  // What the title's shop button runs.
  PointShop& openShop() {
    title().menuShop();
    PointShop* shop = PointShop::findOn(title());
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  void report(int code, int amount) {
    host().deliverVideoResult(code, amount);
    ASSERT_TRUE(runUntil([] { return engine::MainThreadQueue::instance().pending() == 0; }));
    director().stepFrame(kFrame);
  }
};

TEST_F(PointShopOverTitleTest, TheTitleCreditsThePacksAndShowsItsVideoInTheShop) {
  // 7,500 lies just below the balance wallpaper's mark, so the 400 of pack 0 carries it past, to
  // 7,900.
  store().setInt(StoreKey::kAPoint, 7'500);
  store().setInt(StoreKey::kAHistory, 0);
  // With a first purchase already on record no gift notice opens, which would hold back the new
  // balance and the chain's notice.
  store().setInt(StoreKey::kFirstBuyInShop, 1);
  launchToTitleButtons();
  PointShop& shop = openShop();
  EXPECT_EQ(soundCount("a_ira2.wav"), 1);
  EXPECT_EQ(shop.videoButton().isVisible(), videoButtonShown());
  EXPECT_EQ(shop.apointLabel().string(), "7,500");

  report(0, 50);
  EXPECT_TRUE(videoButtonShown());
  EXPECT_TRUE(shop.videoButton().isVisible());

  tap(PointShop::packButtonName(0));
  // The test store answers one frame after the purchase.
  director().stepFrame(kFrame);
  EXPECT_EQ(purchases().requests().back(), "400apoint");
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 7'900);
  // Bought points raise the balance but not the history, which the level is reckoned from.
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, -1), 0);
  EXPECT_EQ(shop.apointLabel().string(), "7,900");
  // The title's own chain goes on, over the shop.
  AlertDialog* notice = dialog("showDialogUnlockWallpaperAfterReach7777Apoint");
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->localZOrder(), shop.localZOrder());
  AlertDialog::close(title(), "showDialogUnlockWallpaperAfterReach7777Apoint");

  // Code 0 made the button appear; code 1 hides it and brings the dialog.
  report(1, 50);
  EXPECT_NE(dialog("video_dialog"), nullptr);
  EXPECT_FALSE(videoButtonShown());
  EXPECT_FALSE(shop.videoButton().isVisible());
}

}  // namespace
