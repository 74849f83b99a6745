// The dialogs only the title screen shows: the mini-game choice and two wallpaper gifts.
#include "app/screen_names.h"
#include "dialogs/alert_dialog.h"
#include "screens/title_scene.h"
#include "screens/title_texts.h"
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
  AlertDialogSpec spec;
  spec.tag = kMiniGameChoiceTag;
  spec.zOrder = kChoiceZ;
  spec.dimAlpha = 100;
  spec.stretch = kChoiceStretch;
  spec.title = TitleText::kChoiceTitle;
  spec.body = TitleText::kChoiceBody;
  spec.bodyLineHeight = kChoiceLineHeight;
  spec.bodyOffsetY = kChoiceBodyOffsetY;
  spec.buttonFamily = kChoiceButtonFamily;
  spec.buttons = {
      DialogButton{1, ButtonRole::Confirm,
                   [this] { leaveFor(ScreenName::kMiniGameSpotDiff, Ads::Remove); }},
      DialogButton{2, ButtonRole::Confirm,
                   [this] { leaveFor(ScreenName::kMiniGamePair, Ads::Remove); }},
      // Closing the choice sounds like the other two.
      DialogButton{3, ButtonRole::Confirm, {}},
  };
  AlertDialog::open(*this, std::move(spec));
}

void TitleScene::showDialogUnlockWallpaperAfterPlayMinigame() {
  AlertDialogSpec spec = okNotice(kMiniGamesGiftTag, 101, 100, TitleText::kGiftTitle,
                                  TitleText::kMiniGamesPlayedBody, [this] {
                                    Utils::unlockWallpaper(kMiniGamesGiftWallpaper);
                                    updateUI();
                                  });
  spec.bodySqueeze = kMiniGamesGiftSqueeze;
  spec.openSound = kGiftSound;
  AlertDialog::open(*this, std::move(spec));
}

void TitleScene::showDialogUnloclWallpaperAfterOpenOfficialSite() {
  AlertDialogSpec spec = okNotice(kOfficialPageGiftTag, 95, 50, TitleText::kGiftTitle,
                                  TitleText::kOfficialPageBody, [this] {
                                    Utils::unlockWallpaper(kOfficialPageGiftWallpaper);
                                    updateUI();
                                  });
  spec.openSound = kGiftSound;
  AlertDialog::open(*this, std::move(spec));
}
