/*
 * Puts a touch-swallowing veil on a host node and takes it off again. Attaching adds the node and
 * then registers its listener, whose id doubles as the open flag. Dismissal, removal by tag and
 * leaving the scene share one unblocking step, which may run repeatedly and resumes the paused
 * node only when no sibling overlay still holds it.
 */
#include "dialogs/dialog_overlay.h"

#include "engine/audio.h"
#include "engine/director.h"

namespace {

engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

}  // namespace

DialogOverlay::DialogOverlay(const OverlaySetup& setup)
    : engine::LayerColor(engine::Color4B{0, 0, 0, setup.dimAlpha}),
      pausedWhileOpen_(setup.pausedWhileOpen) {
  setName(setup.tag);
}

DialogOverlay::~DialogOverlay() {
  if (listener_ != 0) touches().remove(listener_);
}

void DialogOverlay::onExit() {
  unblock();
  engine::LayerColor::onExit();
}

DialogOverlay* DialogOverlay::open(engine::Node& host, const OverlaySetup& setup) {
  return attach(host, std::make_unique<DialogOverlay>(setup), setup.zOrder);
}

DialogOverlay* DialogOverlay::attach(engine::Node& host, std::unique_ptr<DialogOverlay> overlay,
                                     int zOrder) {
  // Checked before adding, so a rejected overlay is simply destroyed with its owning pointer and
  // never registers a listener.
  if (host.getChildByName(overlay->name()) != nullptr) return nullptr;
  DialogOverlay& added = host.add(std::move(overlay), zOrder);
  added.block();
  return &added;
}

DialogOverlay* DialogOverlay::find(const engine::Node& host, const std::string& tag) {
  return dynamic_cast<DialogOverlay*>(host.getChildByName(tag));
}

void DialogOverlay::removeFrom(engine::Node& host, const std::string& tag) {
  if (DialogOverlay* overlay = find(host, tag)) {
    overlay->dismiss({});
  } else {
    // The tag may belong to a child that is not an overlay; it is removed by name, with no
    // listener to release.
    host.removeChildByName(tag);
  }
}

void DialogOverlay::block() {
  engine::TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const engine::Touch& touch) { return claims(touch); };
  listener_ = touches().addWithSceneGraphPriority(listener, *this);
  if (engine::Node* paused = pausedWhileOpen_.get()) touches().setPausedForNode(*paused, true);
}

bool DialogOverlay::claims(const engine::Touch& touch) const {
  // The host's area decides, not the veil's own, so touches outside the host are left to others.
  const engine::Node* host = parent() != nullptr ? parent() : this;
  return host->hitTest(touch.location);
}

void DialogOverlay::dismiss(const std::string& sound) {
  if (!sound.empty()) engine::audio().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
  // Must come before the removal: unblocking looks through the parent's children for another
  // overlay holding the same node, and that parent is gone afterwards.
  unblock();
  removeFromParent();
}

bool DialogOverlay::pausesNode(const engine::Node& node) const {
  return isOpen() && pausedWhileOpen_.get() == &node;
}

void DialogOverlay::unblock() {
  // Makes a repeated call harmless, such as the one from onExit after dismiss has already
  // unblocked.
  if (listener_ == 0) return;
  touches().remove(listener_);
  listener_ = 0;
  engine::Node* paused = pausedWhileOpen_.get();
  if (paused == nullptr) return;
  // Two overlays may hold the same layer (a banner under a framed notice): the last one to go
  // lets it live again.
  if (engine::Node* host = parent()) {
    for (engine::Node* sibling : host->children()) {
      auto* other = dynamic_cast<DialogOverlay*>(sibling);
      if (other != nullptr && other != this && other->pausesNode(*paused)) return;
    }
  }
  touches().setPausedForNode(*paused, false);
}
