#pragma once

#include "engine/layer_color.h"
#include "engine/node_handle.h"
#include "engine/touch_dispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

/// How a modal overlay sits on its host screen.
struct OverlaySetup {
  /// Node name on the host: the only way the overlay is found again and removed.
  std::string tag;
  int zOrder = 0;
  /// Alpha of the black veil, 0-255.
  uint8_t dimAlpha = 100;
  /// A node (the fryer's swipe layer) whose own touch listeners stay paused while the overlay
  /// is open; empty for none.
  engine::NodeHandle pausedWhileOpen;
};

/// The black veil under every modal notice: it claims and swallows every touch inside its host
/// screen, so nothing below it reacts until it is removed. Framed dialogs build on it; picture
/// notices add their own pictures and buttons to it.
class DialogOverlay : public engine::LayerColor {
 public:
  explicit DialogOverlay(const OverlaySetup& setup);
  ~DialogOverlay() override;
  std::string className() const override { return "DialogOverlay"; }

  /// Adds an overlay to `host` and returns it; null (and nothing added) when `host` already
  /// has a child of that tag, so a notice can never be stacked on its own twin.
  static DialogOverlay* open(engine::Node& host, const OverlaySetup& setup);
  /// The overlay of `tag` on `host`, or null.
  static DialogOverlay* find(const engine::Node& host, const std::string& tag);
  /// Removes the overlay of `tag` from `host`, if there.
  static void removeFrom(engine::Node& host, const std::string& tag);

  /// Plays `sound` (none when empty), lets the touches through again and removes this overlay
  /// and everything on it from its host.
  void dismiss(const std::string& sound);
  /// True until dismissed.
  bool isOpen() const { return listener_ != 0; }
  bool pausesNode(const engine::Node& node) const;

  /// Leaving the running scene by any path lets the paused node live again.
  void onExit() override;

 protected:
  /// Puts `overlay` on `host` under its tag and starts blocking; null when the tag is taken.
  static DialogOverlay* attach(engine::Node& host, std::unique_ptr<DialogOverlay> overlay,
                               int zOrder);

 private:
  void block();
  bool claims(const engine::Touch& touch) const;
  /// Stops blocking; the paused node resumes unless another open overlay still holds it.
  void unblock();

  engine::NodeHandle pausedWhileOpen_;
  engine::ListenerId listener_ = 0;
};
