/*
 * Wraps one node as a scene's child, keeping a raw pointer taken before the move empties the
 * owner.
 */
#include "screen_kit/screen_scene.h"

ScreenScene::ScreenScene(std::unique_ptr<engine::Node> screen, int tag) : screen_(screen.get()) {
  addChild(std::move(screen), 0, tag);
}

std::string ScreenScene::className() const { return screen_->className(); }
