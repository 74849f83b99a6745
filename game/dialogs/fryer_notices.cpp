/*
 * Shows the fryer's notice about departed characters and runs the first-visit speed-up offer. The
 * offer is a chain of two picture overlays: its start button marks the offer as taken and opens
 * the picture help, and closing that help stores the boost and runs the screen's boost check. The
 * help button instead leaves for the help pages without touching the pending flag. Button
 * callbacks hold a plain pointer to this object, so it must outlive the overlays it opens.
 */
#include "dialogs/fryer_notices.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/dialog_overlay.h"
#include "dialogs/notice_looks.h"
#include "dialogs/notice_setup.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "native/connect_native.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "state/game_clock.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

namespace {

constexpr int kPictureNoticeZOrder = 100;
constexpr uint8_t kPictureNoticeDim = 100;
constexpr const char* kClick = "click.wav";
constexpr const char* kLogTag = "fryer";

engine::KvStore& store() { return engine::KvStore::shared(); }

}  // namespace

FryerNotices::FryerNotices(engine::Node& screen, std::function<void()> checkBoostTime)
    : screen_(screen), checkBoostTime_(std::move(checkBoostTime)) {}

void FryerNotices::showDialogCharacterDone() {
  // The empty action means OK only closes the notice; nothing is stored or credited.
  AlertDialog::open(screen_, noticeSetup(notice_looks::kCharactersGone, {}));
}

void FryerNotices::showSpeedup20xIfPending() {
  // The default of 1 makes a player with no stored value count as not yet having taken the offer.
  if (store().getInt(StoreKey::kDialogSpeedup20, 1) == 1) showSpeedup20x();
}

void FryerNotices::showSpeedup20x() {
  DialogOverlay* offer =
      DialogOverlay::open(screen_, {kOfferTag, kPictureNoticeZOrder, kPictureNoticeDim, {}});
  // Null means the offer is already on the screen, with its picture and buttons in place.
  if (offer == nullptr) return;
  offer->add(engine::Sprite::create("start_alert.png")).setPosition(320, 570);
  offer
      ->add(engine::ImageButton::create("tokuten_help_off.png", "tokuten_help_on.png",
                                        [this] { menuOfferHelp(); }))
      .setPosition(344, 422);
  offer
      ->add(engine::ImageButton::create("start1_off.png", "start1_on.png",
                                        [this] { menuOfferStart(); }))
      .setPosition(322, 314);
}

void FryerNotices::menuOfferHelp() {
  // Tested before anything changes, so when the help pages are not registered the offer stays open
  // and usable.
  if (!ScreenRegistry::instance().has(ScreenName::kSettingHelp)) {
    engine::log(kLogTag, "====the help pages are not available in this build");
    return;
  }
  // Overlays are looked up by tag at each tap instead of being kept as pointers, so an overlay
  // that has gone meanwhile is simply skipped.
  if (DialogOverlay* offer = DialogOverlay::find(screen_, kOfferTag)) offer->dismiss(kClick);
  // The offer stays pending; the help pages return to the title screen.
  ConnectNative::setNullDelegate();
  // Set before the screen change so that the help pages find it when they open.
  GameManager::getInstance()->setNavigateFromTitleScene(true);
  ScreenChange::to(ScreenName::kSettingHelp, 0);
}

void FryerNotices::menuOfferStart() {
  // From here showSpeedup20xIfPending no longer shows the offer; the boost itself is stored only
  // in menuMiniHelpClose.
  store().setInt(StoreKey::kDialogSpeedup20, 0);
  if (DialogOverlay* offer = DialogOverlay::find(screen_, kOfferTag)) offer->dismiss(kClick);
  showMiniHelp();
}

void FryerNotices::showMiniHelp() {
  DialogOverlay* help =
      DialogOverlay::open(screen_, {kMiniHelpTag, kPictureNoticeZOrder, kPictureNoticeDim, {}});
  if (help == nullptr) return;
  help->add(engine::Sprite::create("mini_help.png")).setPosition(280, 580);
  help->add(engine::ImageButton::create("help_close_off.png", "help_close_on.png",
                                        [this] { menuMiniHelpClose(); }))
      .setPosition(470, 966);
}

void FryerNotices::menuMiniHelpClose() {
  if (DialogOverlay* help = DialogOverlay::find(screen_, kMiniHelpTag)) help->dismiss(kClick);
  // The speed and the start time are both written before the check runs, since the check is there
  // to act on the stored boost. The boost counts from the closing of the help, not from the tap on
  // start.
  store().setInt(StoreKey::kSpeedUp, kOfferedSpeedUp);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, GameClock::now());
  if (checkBoostTime_) checkBoostTime_();
}
