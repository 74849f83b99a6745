#pragma once

#include "engine/node_handle.h"

#include <array>

namespace desktop_host {

/// What a phone's host would lay over the game: ad views and the video player.
enum class Panel { Banner, IconStrip, Interstitial, Video };

/// Labelled placeholder panels over the running scene. A shown panel follows the game from
/// scene to scene until it is hidden; it takes no touches. Main thread only.
class PlaceholderPanels {
 public:
  void show(Panel panel) { wanted_[index(panel)] = true; }
  void hide(Panel panel) { wanted_[index(panel)] = false; }
  bool isShown(Panel panel) const { return wanted_[index(panel)]; }
  void hideAll() { wanted_.fill(false); }

  /// Puts every shown panel into the running scene and takes the hidden ones out; called
  /// once a frame.
  void keepOnScreen();

 private:
  static constexpr std::size_t kPanels = 4;
  static std::size_t index(Panel panel) { return static_cast<std::size_t>(panel); }

  std::array<bool, kPanels> wanted_{};
  std::array<engine::NodeHandle, kPanels> nodes_{};
};

}  // namespace desktop_host
