#pragma once

#include "engine/scene.h"

#include <memory>
#include <string>
#include <utility>

/// The scene of one full screen. It reports the screen's class name as its own, so logs,
/// scene dumps and the harness's `expect scene` name the screen rather than "Scene".
class ScreenScene : public engine::Scene {
 public:
  /// `screen` becomes the scene's only child, added with `tag`.
  explicit ScreenScene(std::unique_ptr<engine::Node> screen, int tag = -1);
  std::string className() const override;
  engine::Node& screen() const { return *screen_; }

 private:
  engine::Node* screen_;  ///< owned as a child
};

/// A new scene holding a new `Screen` built from `args`: the body of every `createScene()`.
template <class Screen, class... Args>
std::unique_ptr<engine::Scene> makeScreenScene(Args&&... args) {
  return std::make_unique<ScreenScene>(std::make_unique<Screen>(std::forward<Args>(args)...));
}
