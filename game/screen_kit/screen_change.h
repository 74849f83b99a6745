#pragma once

#include "engine/scene.h"

#include <memory>
#include <string_view>

/// Every screen change replaces the running scene; as a rule through a fade of 0.75 s.
class ScreenChange {
 public:
  ScreenChange() = delete;

  /// Seconds of the usual fade between screens.
  static constexpr float kFadeSeconds = 0.75f;

  /// Replaces the running scene with a new screen of class `screen` from ScreenRegistry,
  /// through a fade of `fadeSeconds` (0: no fade). A screen that is not listed yet is logged
  /// and the running screen stays; false then.
  static bool to(std::string_view screen, float fadeSeconds = kFadeSeconds);
  /// Replaces the running scene with `scene`; null is logged and ignored.
  static void toScene(std::unique_ptr<engine::Scene> scene, float fadeSeconds = kFadeSeconds);
};
