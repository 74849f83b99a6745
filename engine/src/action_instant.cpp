/*
 * Runs one-shot actions, marking each as fired before it executes, so that an update from inside
 * its callback cannot run it twice.
 */
#include "engine/action_instant.h"

#include "engine/node.h"

namespace engine {

void ActionInstant::update(float) {
  if (fired_) return;
  fired_ = true;
  if (Node* node = target()) execute(*node);
}

void CallFunc::execute(Node&) {
  if (function_) function_();
}

void RemoveSelf::execute(Node& node) { node.removeFromParent(); }

void Show::execute(Node& node) { node.setVisible(true); }

void Hide::execute(Node& node) { node.setVisible(false); }

}  // namespace engine
