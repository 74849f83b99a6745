#pragma once

namespace native_plugin {

/// Receives the host's results. Both operations are called on the game thread, while the
/// engine drains its main-thread queue at the start of a frame, never on a host thread.
class ConnectNativeDelegate {
 public:
  virtual ~ConnectNativeDelegate() = default;
  /// The outcome of a share request; the host decides the codes.
  virtual void shareResult(int result) = 0;
  /// Rewarded video: code 0 loaded and ready, 1 watched to the end (`amount` is the A-POINT
  /// reward), 2 not completed; any other code is to be ignored.
  virtual void videoResult(int code, int amount) = 0;
};

}  // namespace native_plugin

using native_plugin::ConnectNativeDelegate;
