// The dialogs only the title screen shows: the mini-game choice and two wallpaper gifts.
#include "dialogs/alert_dialog.h"
#include "screen_kit/screen_names.h"
#include "screens/screen_texts.h"
#include "screens/title_scene.h"
#include "state/utils.h"

namespace {

constexpr int kChoiceZ = 5;
constexpr float kChoiceStretch = 9.3f;
constexpr float kChoiceLineHeight = 40;
constexpr float kChoiceBodyOffsetY = 144;
constexpr int kChoiceButtonFamily = 6;
constexpr const char* kGiftSound = "wpaper.mp3";
constexpr float kMiniGamesGiftSqueeze = 0.89f;

}  // namespace

void TitleScene::showDialogS200() {
  AlertDialogSetup setup;
  setup.tag = kMiniGameChoiceTag;
  setup.zOrder = kChoiceZ;
  setup.dimAlpha = 100;
  setup.stretch = kChoiceStretch;
  setup.title = ScreenText::kChoiceTitle;
  setup.body = ScreenText::kChoiceBody;
  setup.bodyLineHeight = kChoiceLineHeight;
  setup.bodyOffsetY = kChoiceBodyOffsetY;
  setup.buttonFamily = kChoiceButtonFamily;
  setup.buttons = {
      DialogButton{1, ButtonRole::Confirm,
                   [this] { leaveFor(ScreenName::kMiniGameSpotDiff, Ads::Remove); }},
      DialogButton{2, ButtonRole::Confirm,
                   [this] { leaveFor(ScreenName::kMiniGamePair, Ads::Remove); }},
      // Closing the choice sounds like the other two.
      DialogButton{3, ButtonRole::Confirm, {}},
  };
  AlertDialog::open(*this, std::move(setup));
}

void TitleScene::showDialogUnlockWallpaperAfterPlayMinigame() {
  AlertDialogSetup setup = okNotice(kMiniGamesGiftTag, 101, 100, ScreenText::kGiftTitle,
                                    ScreenText::kMiniGamesPlayedBody, [this] {
                                      Utils::unlockWallpaper(kMiniGamesGiftWallpaper);
                                      updateUI();
                                    });
  setup.bodySqueeze = kMiniGamesGiftSqueeze;
  setup.openSound = kGiftSound;
  AlertDialog::open(*this, std::move(setup));
}

void TitleScene::showDialogUnloclWallpaperAfterOpenOfficialSite() {
  // Given as the notice opens, in the frame that stores the visit, as the credits' gift is:
  // the notice never comes back, so leaving before its button must not lose the wallpaper.
  Utils::unlockWallpaper(kOfficialPageGiftWallpaper);
  updateUI();
  AlertDialogSetup setup = okNotice(kOfficialPageGiftTag, 95, 50, ScreenText::kGiftTitle,
                                    ScreenText::kOfficialPageBody, {});
  setup.openSound = kGiftSound;
  AlertDialog::open(*this, std::move(setup));
}
