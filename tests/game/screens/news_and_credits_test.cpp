/*
 * Drives two screens from launch to close: the staff credits, whose first visit hands out a
 * wallpaper in a notice, and the news page, a web view that loads from the test's server. The
 * credits tests compare the dialog on screen with the wallpaper states in the store, so what the
 * player sees and what is saved are checked together. A page loads in real time, so the news tests
 * step frames until the view stops loading before they read its title or error.
 */
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/web_view.h"
#include "frames_until.h"
#include "screens/screen_texts.h"
#include "screens/staff.h"
#include "screens/whats_news.h"
#include "server/maker_server.h"
#include "settings_fixture.h"
#include "state/running_settings.h"

#include <string>
#include <vector>

namespace {

class NewsAndCreditsTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // Stored before the test body launches the game, so that each launch finds the agreement
    // already given.
    store().setBool(StoreKey::kAgreeUser, true);
  }
  static AlertDialog* gift() { return AlertDialog::find(screenNode(), Staff::kGiftTag); }
  static std::vector<int32_t> wallpapers() {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  }
  // Frames until the news page has arrived or failed, for at most 10 s of real time.
  static bool runUntilLoaded(const engine::WebView& view) {
    return screen_test::framesUntil(kFrame, [&view] { return !view.isLoading(); });
  }
};

TEST_F(NewsAndCreditsTest, FirstCreditsVisitGivesWallpaperFiveAsItsNoticeOpens) {
  launchTo(ScreenName::kStaff);
  ASSERT_NE(gift(), nullptr);
  EXPECT_EQ(gift()->title(), "壁紙プレゼント！");
  EXPECT_EQ(gift()->body(), ScreenText::kStaffGiftBody);
  EXPECT_EQ(store().getInt(StoreKey::kStafflistOpened, 0), 1);
  // The whole list is compared, so a gift that also changed a neighbouring wallpaper would fail
  // here.
  std::vector<int32_t> expected(Utils::kWallpaperCount, 0);
  expected[Staff::kGiftWallpaper] = 1;
  EXPECT_EQ(wallpapers(), expected);

  // The notice swallows every touch: the close button cannot be reached.
  tap(Staff::kCloseName);
  EXPECT_EQ(screen(), "Staff");
  pressDialog(Staff::kGiftTag, 0);
  EXPECT_EQ(gift(), nullptr);
  // The dialog's click stands alone, which shows that the swallowed tap on the close button did
  // not play its click2.wav.
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click.wav"});
  EXPECT_EQ(wallpapers(), expected);

  audio().clearCalls();
  tap(Staff::kCloseName);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click2.wav"});
  EXPECT_EQ(screen(), "TitleScene");
  openScreen(ScreenName::kStaff);
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(wallpapers(), expected);
}

TEST_F(NewsAndCreditsTest, CreditsGiftOpensWithItsSoundOverTheStaffList) {
  // Launch and screen change are done apart here, with the sounds cleared between them, so the one
  // effect left is the gift's own.
  launch();
  audio().clearCalls();
  ASSERT_TRUE(ScreenChange::to(ScreenName::kStaff, 0));
  settle();
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"wpaper.mp3"});
  EXPECT_NE(director().runningScene()->findByName("openDialogUnlockWallpaperReward"), nullptr);
  // Found by its picture among the direct children. With several matches the last one wins; with
  // none the assert stops the test before the null pointer is read.
  const engine::Node* list = nullptr;
  for (engine::Node* child : screenNode().children()) {
    if (child->textureName() == "staff_list.png") list = child;
  }
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->position(), (engine::Vec2{284, 592}));
}

// The visit and the wallpaper count once the notice is open: a game ended before its button
// never asks again, and the wallpaper is the player's.
TEST_F(NewsAndCreditsTest, CreditsLeftWithTheGiftOpenKeepItsWallpaper) {
  launchTo(ScreenName::kStaff);
  ASSERT_NE(gift(), nullptr);
  relaunch();
  openScreen(ScreenName::kStaff);
  EXPECT_EQ(gift(), nullptr);
  EXPECT_EQ(wallpapers()[Staff::kGiftWallpaper], 1);
}

TEST_F(NewsAndCreditsTest, NewsPageShowsThePlayersPageOnBlue) {
  launchTo(ScreenName::kWhatsNews);
  WhatsNews& news = running<WhatsNews>();
  engine::WebView& view = news.webView();
  EXPECT_TRUE(view.url().ends_with("/apps/frydle_news_a.html"));
  EXPECT_EQ(view.url(), running_settings::get().newsPageUrl());
  EXPECT_EQ(view.boundingBox().origin, (engine::Vec2{20, 20}));
  // 20 + 600 + 20 fills the 640 points of the screen's width, so the page has the same blue border
  // left and right.
  EXPECT_EQ(view.contentSize(), (engine::Size{600, 1000}));
  ASSERT_TRUE(runUntilLoaded(view));
  EXPECT_EQ(view.title(), "お知らせ");
  // The cast gives null when the first child is no colour layer, so the assert also checks that
  // the blue comes first.
  const auto* blue = dynamic_cast<engine::LayerColor*>(news.children().front());
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->color(), (engine::Color3B{1, 62, 152}));
  EXPECT_EQ(blue->opacity(), 255);

  tap(WhatsNews::kCloseName);
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click2.wav"});
  EXPECT_EQ(screen(), "TitleScene");
}

TEST_F(NewsAndCreditsTest, NewsPageThatFailsStillClosesToTheTitle) {
  // Set before the launch, because opening the screen is what requests the page.
  server().failPath("/apps/frydle_news_a.html");
  launchTo(ScreenName::kWhatsNews);
  engine::WebView& view = running<WhatsNews>().webView();
  ASSERT_TRUE(runUntilLoaded(view));
  // The wait ends on a failure as well as on an arrival; the error text is what tells them apart.
  EXPECT_FALSE(view.lastError().empty());
  tap(WhatsNews::kCloseName);
  EXPECT_EQ(screen(), "TitleScene");
}

}  // namespace
