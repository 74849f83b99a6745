/*
 * Passes each game request straight to the matching host function and ties delegate registration
 * to the object's lifetime. The constructor writes the delegate to a process-wide slot, which is
 * where incoming results look for their receiver. The destructor empties that slot again, so a
 * delegate that holds this object as a member is not left registered after it is gone.
 */
#include "native/connect_native.h"

#include "engine/log.h"
#include "native/delegate_slot.h"
#include "native/host_calls.h"

#include <cstdio>
#include <string>

namespace native_plugin {
namespace {

constexpr const char* kTag = "ConnectNative";

std::string asDouble(double value) {
  // An int64_t time takes at most 27 characters in this format: sign, 19 digits, point and six
  // decimals.
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

}  // namespace

ConnectNative::ConnectNative(ConnectNativeDelegate* delegate) : delegate_(delegate) {
  setDelegateJni(delegate);
}

ConnectNative::~ConnectNative() {
  engine::log("====ConnectNative", "~ConnectNative()");
  // If screen A registers, then screen B, destroying A must not cut B off, so the slot is cleared
  // only while it still holds this object's pointer.
  if (delegate_ != nullptr && registeredDelegate() == delegate_) setDelegateJni(nullptr);
}

void ConnectNative::setNullDelegate() { setDelegateJni(nullptr); }

void ConnectNative::openShare(int kind, const char* text) { openShareJNI(kind, text); }

void ConnectNative::setVideo(int code) { setVideoJNI(code); }

void ConnectNative::openReview() { openReviewJNI(); }

void ConnectNative::setAd(int code) { setAdJNI(code); }

void ConnectNative::postHighScore(int score) { postHighScoreJNI(score); }

void ConnectNative::showHighScore() { showHighScoreJNI(); }

bool ConnectNative::checkNetworkAvailable() { return checkNetworkAvailableJNI(); }

void ConnectNative::shareFB() { shareFBJNI(); }

void ConnectNative::rateApp() { rateAppJNI(); }

void ConnectNative::openFacebook() { openFacebookJNI(); }

void ConnectNative::saveImageToDevice(const char* path) { saveImageToDeviceJNI(path); }

void ConnectNative::registerNotification(int64_t when) {
  engine::log(kTag, "==================1 " + std::to_string(when) + ", " +
                        asDouble(static_cast<double>(when)));
  registerNotificationJNI(when);
  engine::log(kTag, "==================2");
}

void ConnectNative::clearAllNotification() {
  engine::log(kTag, "==================3");
  clearAllNotificationJNI();
  engine::log(kTag, "==================4");
}

}  // namespace native_plugin
