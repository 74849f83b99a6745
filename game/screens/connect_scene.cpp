/*
 * Decides where the game goes once the device's connection has been checked. The constructor
 * places the pictures and schedules checkNetwork(), which either leaves for the error screen or
 * hands a callback to the transfer check. That callback calls goOn() to pick the next screen, or
 * opens a notice through tell() whose action continues the flow: start anew, go on, or check
 * again. Callbacks that come back to the scene hold a handle to it, not a raw pointer.
 */
#include "screens/connect_scene.h"

#include "dialogs/alert_dialog.h"
#include "engine/kv_store.h"
#include "engine/sprite.h"
#include "native/connect_native.h"
#include "screen_kit/app_requests.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "screens/agree_scene.h"
#include "screens/connect_error_scene.h"
#include "screens/screen_texts.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "state/transfer_record.h"

ConnectScene::ConnectScene() {
  ScreenBackdrop::addTo(*this);
  add(engine::Sprite::create("logo01.png")).setPosition(320, 702);
  add(engine::Sprite::create("logo02.png")).setPosition(320, 490);
  add(engine::Sprite::create("loading.png")).setPosition(320, 332);
  scheduleOnce([this](float dt) { checkNetwork(dt); }, kCheckDelaySeconds, "checkNetwork");
}

std::unique_ptr<engine::Scene> ConnectScene::createScene() {
  return makeScreenScene<ConnectScene>();
}

void ConnectScene::checkNetwork(float) {
  if (!ConnectNative::checkNetworkAvailable()) {
    ScreenChange::toScene(ConnectErrorScene::createScene());
    return;
  }
  transfer_record::checkAtStart(
      running_settings::get().transferServiceUrl(),
      [handle = handle()](transfer_record::AtStart outcome) {
        // The answer may come after this screen has been replaced; the handle then yields null and
        // the outcome is dropped, so no second screen change starts from here.
        auto* scene = handle.as<ConnectScene>();
        if (!scene) return;
        switch (outcome) {
          case transfer_record::AtStart::kMoved:
            scene->tellGameMoved();
            return;
          case transfer_record::AtStart::kTakingUndone:
            scene->tell(kUndoneNoticeTag, transfer_record::kUndoneText, [handle] {
              if (auto* again = handle.as<ConnectScene>()) again->goOn();
            });
            return;
          case transfer_record::AtStart::kTakingUnsettled:
            // The game taken here may yet go to another device: it is not played until the
            // service has counted this taking.
            scene->tell(kUnsettledNoticeTag, ScreenText::kTakingUnsettled, [handle] {
              // Runs the whole check again, network test included, so the notice returns for as
              // long as the outcome stays unsettled. The argument is unused, hence 0.
              if (auto* again = handle.as<ConnectScene>()) again->checkNetwork(0);
            });
            return;
          case transfer_record::AtStart::kGoOn:
            scene->goOn();
            return;
        }
      });
}

void ConnectScene::tell(const char* tag, const std::string& text, std::function<void()> then) {
  AlertDialog::open(*this,
                    okNotice(tag, 5, 100, ScreenText::kTransferTitle, text, std::move(then)));
}

void ConnectScene::tellGameMoved() {
  tell(kMovedNoticeTag, ScreenText::kGameMoved, [] { app_requests::startAnewAfterMove(); });
}

void ConnectScene::goOn() {
  // A missing key reads as false, so a fresh store leads to the terms of use.
  if (engine::KvStore::shared().getBool(StoreKey::kAgreeUser, false)) {
    ScreenChange::to(ScreenName::kTitleScene);
  } else {
    ScreenChange::toScene(AgreeScene::createScene());
  }
}
