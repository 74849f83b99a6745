// The title screen's buttons that lead away, and the official page.
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screens/screen_texts.h"
#include "screens/title_panel.h"
#include "screens/title_scene.h"
#include "shop/point_shop.h"
#include "state/game_manager.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <functional>
#include <string>

namespace {

constexpr const char* kClick = "click.wav";
constexpr int kAgreeWallNotYet = 0;
constexpr int kAgreeWallDone = 1;

}  // namespace

// The registry is asked first, so a missing screen returns false with the delegate, the ads and
// the title flag untouched and the buttons still working. Otherwise `beforeLeaving` runs while
// this is still the current title, and the result is whatever `ScreenChange::to` returns.
bool TitleScene::leaveFor(const char* screen, Ads ads, const std::function<void()>& beforeLeaving) {
  if (!ScreenRegistry::instance().has(screen)) {
    engine::log(ScreenText::kTitleLogTag,
                std::string("====no screen ") + screen + " in this build; staying on TitleScene");
    return false;
  }
  if (beforeLeaving) beforeLeaving();
  // Cleared before the next screen is built: it registers itself while it is constructed.
  ConnectNative::setNullDelegate();
  if (ads == Ads::Remove) {
    ConnectNative::setAd(-1);
    ConnectNative::setAd(-2);
  }
  // `onHttpGetNewsMeta` reads this flag, so a news answer that comes once the change has begun is
  // dropped even if this layer still exists.
  GameManager::getInstance()->setCurrentSceneIsTitleScene(false);
  return ScreenChange::to(screen);
}

void TitleScene::menuStart() {
  // The lowest bit of the draw picks the greeting: a draw of 7 plays "a_kashiko2.wav", a draw of 8
  // "a_konnichiwa2.wav".
  const bool oddDraw = (engine::sharedRandom()() & 1u) == 1u;
  engine::audio().playEffect(oddDraw ? "a_kashiko2.wav" : "a_konnichiwa2.wav");
  leaveFor(ScreenName::kMain, Ads::Keep);
}

void TitleScene::menuShop() {
  engine::audio().playEffect("a_ira2.wav");
  // The shop gets the present state of the title's video button. Later changes reach it through
  // `videoResult` and `hideVideoButtons`.
  PointShop::openOver(*this, panel_->videoButton().isVisible());
}

void TitleScene::menuMiniGame() {
  engine::audio().playEffect(kClick);
  const int level = Utils::getLevel();
  // The higher limit has to be tested first, or the choice could not be reached. LEVEL 9 gives
  // only the click, 10 to 19 go straight to spot-the-difference, and 20 opens the dialog.
  if (level >= kSecondMiniGameLevel) {
    showDialogS200();
  } else if (level >= kFirstMiniGameLevel) {
    leaveFor(ScreenName::kMiniGameSpotDiff, Ads::Remove);
  }
}

void TitleScene::menuWhatsNews() {
  engine::audio().playEffect(kClick);
  // Both steps run only once `leaveFor` has found the news screen. Storing the marker is what lets
  // a later title screen see that the page has not changed and leave the badge alone.
  leaveFor(ScreenName::kWhatsNews, Ads::Remove, [this] {
    engine::KvStore::shared().setString(StoreKey::kNewsMeta, currentNewsMarker_);
    engine::audio().stopMusic();
  });
}

void TitleScene::menuOfficialSite() {
  engine::audio().playEffect(kClick);
  if (engine::KvStore::shared().getInt(StoreKey::kOfficialPageOpened, 0) == 0) {
    scheduleOnce(
        [this](float) {
          // Stored in the delayed callback, in the same call that gives the wallpaper, not at the
          // tap. From then on the button only opens the page.
          engine::KvStore::shared().setInt(StoreKey::kOfficialPageOpened, 1);
          showDialogUnloclWallpaperAfterOpenOfficialSite();
        },
        kOfficialGiftDelay, "officialPageGift");
  }
  engine::Device::openURL(running_settings::get().socialPageUrl());
}

void TitleScene::openWallScene() {
  // A missing key counts as not yet agreed and leads to the notice. A stored value other than 0 or
  // 1 opens nothing.
  const int agreed = engine::KvStore::shared().getInt(StoreKey::kAgreeWall, kAgreeWallNotYet);
  if (agreed == kAgreeWallNotYet) {
    leaveFor(ScreenName::kWallpaperAgree, Ads::Keep);
  } else if (agreed == kAgreeWallDone) {
    leaveFor(ScreenName::kWallpaper, Ads::Keep);
  }
}

void TitleScene::menuCredits() {
  engine::audio().playEffect(kClick);
  leaveFor(ScreenName::kStaff, Ads::Remove);
}

void TitleScene::menuSetting() {
  engine::audio().playEffect(kClick);
  leaveFor(ScreenName::kSetting, Ads::Remove);
}

void TitleScene::menuCollection() {
  engine::audio().playEffect(kClick);
  // The flag is set before `ScreenChange::to`, so it already holds while the collection screen is
  // built.
  leaveFor(ScreenName::kCollection, Ads::Keep,
           [] { GameManager::getInstance()->setNavigateFromTitleScene(true); });
}
