/*
 * Covers a screen with a dark layer that takes its touches. The static functions find the layer by
 * its fixed name among the screen's children, so callers need no pointer to it. The touch listener
 * captures the object and is therefore removed in the destructor.
 */
#include "state/waiting_overlay.h"

#include "engine/director.h"

WaitingOverlay::WaitingOverlay() : engine::LayerColor(engine::Color4B{0, 0, 0, 200}) {
  setName(kName);
  engine::TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const engine::Touch& touch) { return claims(touch); };
  listener_ =
      engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(listener, *this);
}

WaitingOverlay::~WaitingOverlay() {
  engine::Director::instance().touchDispatcher().remove(listener_);
}

bool WaitingOverlay::claims(const engine::Touch& touch) const {
  // The parent's area decides; the layer's own counts only while it has no parent.
  const engine::Node* screen = parent() != nullptr ? parent() : this;
  return screen->hitTest(touch.location);
}

void WaitingOverlay::showOn(engine::Node& screen) {
  if (isShownOn(screen)) return;
  screen.addChild(create(), kZOrder, kName);
}

bool WaitingOverlay::isShownOn(const engine::Node& screen) {
  return screen.getChildByName(kName) != nullptr;
}

void WaitingOverlay::removeFrom(engine::Node& screen) { screen.removeChildByName(kName); }
