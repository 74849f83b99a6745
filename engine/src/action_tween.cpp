/*
 * Passes linearly interpolated values to a callback, using the exact end value at t == 1.
 */
#include "engine/action_tween.h"

#include "engine/node.h"

namespace engine {

void Tween::update(float t) {
  Node* node = target();
  if (node == nullptr || !apply_) return;
  apply_(*node, t == 1 ? to_ : from_ + (to_ - from_) * static_cast<double>(t));
}

}  // namespace engine
