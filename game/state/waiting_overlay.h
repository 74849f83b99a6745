#pragma once

#include "engine/layer_color.h"
#include "engine/touch_dispatcher.h"

#include <memory>

/// The dark veil the fryer screen shows while it waits for the server time: black at opacity
/// 200, no text, and it claims and swallows every touch inside the screen, so nothing under it
/// can be touched until the time has arrived.
class WaitingOverlay : public engine::LayerColor {
 public:
  static constexpr const char* kName = "dialog_wait_for_get_real_time";
  static constexpr int kZOrder = 200;

  WaitingOverlay();
  ~WaitingOverlay() override;
  static std::unique_ptr<WaitingOverlay> create() { return std::make_unique<WaitingOverlay>(); }

  /// Adds the overlay to `screen` unless one is already there.
  static void showOn(engine::Node& screen);
  static bool isShownOn(const engine::Node& screen);
  /// Removes the overlay from `screen`, if present.
  static void removeFrom(engine::Node& screen);

 private:
  bool claims(const engine::Touch& touch) const;

  engine::ListenerId listener_ = 0;
};
