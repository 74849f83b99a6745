#include "engine/ease_actions.h"

namespace engine {

ActionEase::ActionEase(std::unique_ptr<FiniteTimeAction> action)
    : FiniteTimeAction(action ? action->duration() : 0), action_(std::move(action)) {}

void ActionEase::onStart(Node& node) {
  if (action_) action_->startWithTarget(node);
}

void ActionEase::update(float t) {
  // The curve's own endpoints may differ from 1 by rounding; the end must be exact.
  if (action_) action_->update(t >= 1 ? 1.0f : ease(t));
}

void ActionEase::onStop(Node&) {
  if (action_) action_->stop();
}

}  // namespace engine
