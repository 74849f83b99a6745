// The rewarded video offered on the title screen.
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "screen_kit/stored_volume.h"
#include "screens/screen_texts.h"
#include "screens/title_panel.h"
#include "screens/title_scene.h"
#include "shop/point_shop.h"
#include "state/store_keys.h"

namespace {

// These are the host's answers, numbered apart from the requests in the header: 1 here means
// watched, while `kLoadVideoCode` is also 1.
enum VideoCode { kLoaded = 0, kWatched = 1, kNotWatched = 2 };

// Takes the volume from the store, so nothing has to be remembered when `menuVideoAds` sets it to
// 0. The default applies when no volume was stored.
void restoreMusicVolume() {
  engine::audio().setMusicVolume(
      engine::KvStore::shared().getFloat(StoreKey::kVolume, StoredVolume::kDefault));
}

}  // namespace

void TitleScene::menuVideoAds() {
  // Only the volume goes to 0; the music is not stopped, so restoring the volume is enough
  // afterwards.
  engine::audio().setMusicVolume(0);
  bridge_.setVideo(kPlayVideoCode);
  engine::audio().playEffect("click.wav");
}

void TitleScene::videoResult(int code, int amount) {
  switch (code) {
    case kLoaded:
      videoRewardAmount_ = amount;
      engine::log(ScreenText::kTitleLogTag, ScreenText::kVideoLoaded);
      panel_->videoButton().setVisible(true);
      // The shop may be open over the title; `findOn` gives null when it is not.
      if (PointShop* shop = PointShop::findOn(*this)) shop->showButtonVideo(true);
      break;
    case kWatched:
      videoRewardAmount_ = amount;
      engine::log(ScreenText::kTitleLogTag, ScreenText::kVideoWatched);
      // The notice, the music volume and the video buttons, in that order.
      videoNotice_.videoWatched(amount);
      break;
    case kNotWatched:
      engine::log(ScreenText::kTitleLogTag, ScreenText::kVideoNotWatched);
      // The video buttons are left as they are here; only a watched video takes them away.
      restoreMusicVolume();
      break;
    default:
      break;
  }
}

void TitleScene::shareResult(int) {}

void TitleScene::showDialogGetAPOINT() { videoNotice_.showDialogGetAPOINT(); }

// Undoes what the loaded code shows, on the title and on an open shop alike, so the two buttons
// stay in step.
void TitleScene::hideVideoButtons() {
  panel_->videoButton().setVisible(false);
  if (PointShop* shop = PointShop::findOn(*this)) shop->showButtonVideo(false);
}
