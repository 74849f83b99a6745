/*
 * Fetches the server time before the fryer is shown as current: success removes the waiting
 * overlay, checks the boost and restores the characters, while failure leaves for the connect
 * error screen. The overlay also marks a running fetch, so returning to the foreground starts no
 * second one.
 */
#include "engine/log.h"
#include "fryer/main_screen.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "state/waiting_overlay.h"

void Main::showDialogWaitingGetRealTime() { WaitingOverlay::showOn(*this); }

void Main::getRealDate() { serverTime_.getRealDate(); }

void Main::onServerTimeReceived(bool luckyDay) {
  if (luckyDay) showDialogLucky();
  WaitingOverlay::removeFrom(*this);
  checkBoostTime();
  updateCurrentCharacter();
}

void Main::onServerTimeFailed() {
  ConnectNative::setNullDelegate();
  ConnectNative::setAd(-1);
  ConnectNative::setAd(-2);
  ScreenChange::to(ScreenName::kConnectErrorScene, 0);
}

void Main::onEnterForeground() {
  // A screen on its way out during a fade must not start a fetch of its own.
  if (!isRunning() || WaitingOverlay::isShownOn(*this)) return;
  engine::log("fryer", "======unschedule update boostime after becoming foreground");
  cancelBoostSchedules();
  showDialogWaitingGetRealTime();
  getRealDate();
}
