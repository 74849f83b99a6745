/*
 * Changes one property of a node over time. Each action notes the node's present value when it
 * starts, and each update computes the new value from that start and t instead of adding to the
 * last one, so uneven frames leave no error behind. The "By" actions work out their end value at
 * the start and then run as their "To" base.
 */
#include "engine/action_interval.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// std::lerp returns `to` exactly at t = 1, so every action ends on its final value.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

}  // namespace

void MoveTo::onStart(Node& node) { from_ = node.position(); }

void MoveTo::update(float t) {
  if (Node* node = target()) node->setPosition(lerp(from_, to_, t));
}

void MoveBy::onStart(Node& node) {
  MoveTo::onStart(node);
  // Worked out at each start, so a repeated MoveBy goes on from where the last run ended.
  to_ = from_ + delta_;
}

void RotateTo::onStart(Node& node) { from_ = node.rotation(); }

void RotateTo::update(float t) {
  if (Node* node = target()) node->setRotation(std::lerp(from_, to_, t));
}

void RotateBy::onStart(Node& node) {
  RotateTo::onStart(node);
  to_ = from_ + delta_;
}

void ScaleTo::onStart(Node& node) { from_ = {node.scaleX(), node.scaleY()}; }

void ScaleTo::update(float t) {
  Node* node = target();
  if (!node) return;
  const Vec2 scale = lerp(from_, to_, t);
  node->setScaleX(scale.x);
  node->setScaleY(scale.y);
}

void ScaleBy::onStart(Node& node) {
  ScaleTo::onStart(node);
  to_ = {from_.x * factor_.x, from_.y * factor_.y};
}

void FadeTo::onStart(Node& node) { from_ = node.opacity(); }

void FadeTo::update(float t) {
  Node* node = target();
  if (!node) return;
  const float opacity = std::lerp(static_cast<float>(from_), static_cast<float>(to_), t);
  node->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(opacity), 0L, 255L)));
}

void Blink::onStart(Node& node) { wasVisible_ = node.isVisible(); }

void Blink::update(float t) {
  Node* node = target();
  if (!node) return;
  if (t >= 1 || times_ <= 0) {
    node->setVisible(wasVisible_);
    return;
  }
  const float slice = 1.0f / static_cast<float>(times_);
  // Each slice is hidden first, then visible: with times_ = 2 a slice is 0.5, so t = 0.1 hides the
  // node and t = 0.3 shows it.
  node->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::onStop(Node& node) { node.setVisible(wasVisible_); }

}  // namespace engine
