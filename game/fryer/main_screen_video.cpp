#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "fryer/main_screen.h"
#include "shop/point_shop.h"
#include "state/store_keys.h"

// The bridge hands host results to the game thread before they reach a delegate, so the
// screen's nodes can be touched here directly.
void Main::videoResult(int code, int amount) {
  switch (code) {
    case 0:
      videoAmount_ = amount;
      videoReady_ = true;
      engine::log("fryer", "========TitleScene:video load complete");
      if (PointShop* shop = PointShop::findOn(*this)) shop->showButtonVideo(true);
      break;
    case 1:
      videoAmount_ = amount;
      videoReady_ = false;
      engine::log("fryer", "========TitleScene:video play complete");
      // The notice, the music volume and the video buttons, in that order.
      videoNotice_.videoWatched(amount);
      break;
    case 2:
      videoReady_ = false;
      engine::log("fryer", "========TitleScene:video play not complete");
      restoreMusicVolume();
      break;
    default:
      break;
  }
}

void Main::restoreMusicVolume() {
  engine::audio().setMusicVolume(engine::KvStore::shared().getFloat(StoreKey::kVolume, 1.0f));
}
