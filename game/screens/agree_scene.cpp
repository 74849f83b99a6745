#include "screens/agree_scene.h"

#include "app/screen_change.h"
#include "app/screen_names.h"
#include "app/screen_registry.h"
#include "app/screen_scene.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/store_keys.h"

AgreeScene::AgreeScene() {
  auto& agree = add(engine::ImageButton::create("kiyaku_close_off.png", "kiyaku_close_on.png",
                                                [this] { menuAgree(); }));
  agree.setName(kAgreeButtonName);
  agree.setPosition(320, 56);
}

std::unique_ptr<engine::Scene> AgreeScene::createScene() { return makeScreenScene<AgreeScene>(); }

void AgreeScene::menuAgree() {
  engine::audio().playEffect("click.wav");
  engine::KvStore::shared().setBool(StoreKey::kAgreeUser, true);
  // The notification consent comes with the settings screens; until then the title follows.
  if (ScreenRegistry::instance().has(ScreenName::kConfigScene)) {
    ScreenChange::to(ScreenName::kConfigScene);
  } else {
    engine::log("AgreeScene", "====no notification consent in this build; on to the title");
    ScreenChange::to(ScreenName::kTitleScene);
  }
}
