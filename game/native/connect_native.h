#pragma once

#include "native/connect_native_delegate.h"

#include <cstdint>

namespace native_plugin {

/// The game's only way to the host: ads, rewarded video, network state, notifications,
/// picture saving. A screen that wants host results holds one as a member, constructed with
/// itself as the delegate; the registration is process-wide and the latest one wins.
/// Everything here runs on the game thread.
class ConnectNative {
 public:
  /// Registers `delegate` (null clears the registration).
  explicit ConnectNative(ConnectNativeDelegate* delegate);
  /// Clears the registration when it still names this object's delegate.
  ~ConnectNative();
  ConnectNative(const ConnectNative&) = delete;
  ConnectNative& operator=(const ConnectNative&) = delete;

  /// Clears the registration; a screen calls it before it asks for its replacement.
  static void setNullDelegate();

  void openShare(int kind, const char* text);
  /// 1: prepare a rewarded video; 2: play the prepared one.
  void setVideo(int code);

  static void openReview();
  /// 1 and 2: show the ads; -1 and -2: remove them; 3: a full-screen interstitial.
  static void setAd(int code);
  static void postHighScore(int score);
  static void showHighScore();
  /// True when the device is online; false also when the host cannot be asked.
  static bool checkNetworkAvailable();
  static void shareFB();
  static void rateApp();
  static void openFacebook();
  /// `path`: full path of the picture; the host copies it, nothing comes back.
  static void saveImageToDevice(const char* path);
  /// `when`: device-clock seconds since the Unix epoch.
  static void registerNotification(int64_t when);
  static void clearAllNotification();

 private:
  ConnectNativeDelegate* delegate_;
};

}  // namespace native_plugin

using native_plugin::ConnectNative;
