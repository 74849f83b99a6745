/*
 * Implements the scene tree. A parent owns its children, keeps them sorted by z, and passes enter,
 * exit and draw calls down to them. A child added under a running parent enters at once, and a
 * running child exits before it is handed to TreeWalkScope, so a walk in progress can still hold
 * its pointer. Transforms, visibility, opacity and colour are worked out on demand by climbing the
 * parent chain, so moving or restyling a node leaves nothing to refresh below it.
 */
#include "engine/node.h"

#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/tree_walk_scope.h"
#include "node_registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Drawn from on every add and every change of z, so a node that changes z counts as newly arrived.
uint64_t nextArrival = 0;

// Axis-aligned bounds of the rectangle (0,0)-(size) after `t`.
Rect boundsInDesign(const AffineTransform& t, Size size) {
  // All four corners are needed, since rotation can make any of them the extreme: a 10 by 10
  // square turned 45 degrees gives a box about 14.1 on a side.
  const Vec2 corners[] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                          t.apply({size.width, size.height})};
  // Starting from a real corner, not from zero, keeps the origin out of the box when the rectangle
  // lies away from it.
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

// Multiplies two levels as fractions of 255, rounding to nearest. 255 leaves the other level
// unchanged, and 128 with 128 gives (16384 + 127) / 255 = 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Children are visited over a copy of their pointers: callbacks may reshape the list, and
// removed nodes stay alive (TreeWalkScope) until the walk is over.
std::vector<Node*> snapshot(const std::vector<std::unique_ptr<Node>>& children) {
  std::vector<Node*> out;
  out.reserve(children.size());
  for (const auto& c : children) out.push_back(c.get());
  return out;
}

}  // namespace

Node::Node() : handle_(NodeRegistry::instance().acquire(this)) {}

Node::~Node() {
  // Released first, so handles already resolve to null while the callbacks are being dropped.
  NodeRegistry::instance().release(handle_);
  releaseActionsAndSchedules();
  // The children are destroyed after this body, so they must not reach the dying node through
  // parent_.
  for (auto& child : children_) child->parent_ = nullptr;
}

// --- Children -------------------------------------------------------------------------------

Node& Node::addChild(std::unique_ptr<Node> child, int zOrder) {
  Node& ref = *child;
  ref.zOrder_ = zOrder;
  ref.arrival_ = nextArrival++;
  ref.parent_ = this;
  insertSorted(std::move(child));
  // Under a parent that is not running, the child waits for that parent's own onEnter.
  if (running_ && !ref.running_) {
    TreeWalkScope scope;
    ref.onEnter();
  }
  return ref;
}

Node& Node::addChild(std::unique_ptr<Node> child, int zOrder, const std::string& name) {
  child->setName(name);
  return addChild(std::move(child), zOrder);
}

Node& Node::addChild(std::unique_ptr<Node> child, int zOrder, int tag) {
  child->setTag(tag);
  return addChild(std::move(child), zOrder);
}

// Keeps children_ in z order, which visit relies on to split it around the node's own drawing.
// Among siblings at z 0, 0 and 5, a new child of z 0 lands at index 2.
void Node::insertSorted(std::unique_ptr<Node> child) {
  // Arrival numbers only grow, so the new child goes after every sibling of equal z.
  auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                             [](int z, const std::unique_ptr<Node>& c) { return z < c->zOrder_; });
  children_.insert(at, std::move(child));
}

// Unlinks the child and hands over ownership without calling onExit; callers that really remove a
// running node do that first. Gives null if the node is not a child here.
std::unique_ptr<Node> Node::takeChild(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Node::removeFromParent() {
  if (parent_ != nullptr) parent_->removeChild(*this);
}

void Node::removeChild(Node& child) {
  if (child.parent_ != this) return;
  TreeWalkScope scope;
  // The exit runs while the child is still linked, so its callbacks can reach the parent and
  // scene. If they remove the child themselves, takeChild finds nothing.
  if (child.running_) child.onExit();
  TreeWalkScope::dispose(takeChild(child));
}

void Node::removeChildByName(const std::string& name) {
  if (Node* child = getChildByName(name)) removeChild(*child);
}

void Node::removeChildByTag(int tag) {
  if (Node* child = getChildByTag(tag)) removeChild(*child);
}

void Node::removeAllChildren() {
  TreeWalkScope scope;
  // A child that an earlier exit callback already removed fails removeChild's parent check and is
  // skipped.
  for (Node* child : snapshot(children_)) removeChild(*child);
}

std::unique_ptr<Node> Node::detachFromParent() {
  if (parent_ == nullptr) return nullptr;
  // Remembered because onExit may move this node. Ownership is handed out only if the node is
  // still under the same parent; otherwise the caller gets null.
  Node* parent = parent_;
  TreeWalkScope scope;
  if (running_) onExit();
  return parent_ == parent ? parent->takeChild(*this) : nullptr;
}

std::vector<Node*> Node::children() const { return snapshot(children_); }

Node* Node::getChildByName(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_) {
    if (c->tag_ == tag) return c.get();
  }
  return nullptr;
}

// Searches depth first, starting with this node, whereas getChildByName looks at direct children
// only.
Node* Node::findByName(const std::string& name) {
  if (name_ == name) return this;
  for (const auto& c : children_) {
    if (Node* found = c->findByName(name)) return found;
  }
  return nullptr;
}

Scene* Node::scene() {
  Node* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  // Null for a tree whose root is not a Scene, such as a detached branch.
  return dynamic_cast<Scene*>(root);
}

bool Node::isRunning() const { return running_; }

void Node::setLocalZOrder(int z) {
  // Setting the same z again must not move the node behind its equals.
  if (z == zOrder_) return;
  zOrder_ = z;
  arrival_ = nextArrival++;
  if (parent_ != nullptr) {
    // takeChild clears parent_, so the parent is saved and put back. The node is only re-sorted,
    // so it neither exits nor enters.
    Node* parent = parent_;
    std::unique_ptr<Node> self = parent->takeChild(*this);
    parent_ = parent;
    parent->insertSorted(std::move(self));
  }
}

// --- Geometry -------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Clockwise on a y-up screen; scale and rotation turn around the anchor point.
  AffineTransform t;
  // At 90 degrees and scale 1, a is 0 and b is -1, so the local point (1, 0) maps to (0, -1):
  // right turns to down.
  t.a = cosine * scaleX_;
  t.b = -sine * scaleX_;
  t.c = sine * scaleY_;
  t.d = cosine * scaleY_;
  const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // Picks the translation that lands the anchor point on position_. An unrotated, unscaled 100 by
  // 50 node with anchor (0.5, 0.5) at (200, 100) gets tx 150 and ty 75.
  t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
  t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so a local point passes through the nearest transform
  // first.
  for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const { return boundsInDesign(nodeToParentTransform(), contentSize_); }

bool Node::hitTest(Vec2 world) const {
  if (contentSize_.width <= 0 || contentSize_.height <= 0) return false;
  if (!Rect{{0, 0}, contentSize_}.contains(convertToNodeSpace(world))) return false;
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    // Checked in the ancestor's own space, so its rotation and scale count.
    if (p->clipping_ && !Rect{{0, 0}, p->contentSize_}.contains(p->convertToNodeSpace(world))) {
      return false;
    }
  }
  return true;
}

// --- Look -----------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

uint8_t Node::displayedOpacity() const {
  if (parent_ == nullptr || !parent_->cascadeOpacity_) return opacity_;
  // The climb stops at the first parent that does not cascade. Opacity 128 under a cascading
  // parent shown at 128 displays as 64.
  return multiply(opacity_, parent_->displayedOpacity());
}

Color3B Node::displayedColor() const {
  if (parent_ == nullptr || !parent_->cascadeColor_) return color_;
  const Color3B p = parent_->displayedColor();
  return {multiply(color_.r, p.r), multiply(color_.g, p.g), multiply(color_.b, p.b)};
}

// --- Frame hooks ----------------------------------------------------------------------------

void Node::update(float) {}

void Node::onEnter() {
  TreeWalkScope scope;
  // Set before applyPauseState, which reads it, and before the children, so that a child added by
  // a callback enters through addChild.
  running_ = true;
  applyPauseState();
  for (Node* child : snapshot(children_)) {
    // Skips children that a callback has moved away or that have already entered.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  TreeWalkScope scope;
  running_ = false;
  applyPauseState();
  for (Node* child : snapshot(children_)) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToDesign) {
  // Hides the whole branch, not just this node.
  if (!visible_) return;
  const AffineTransform toDesign = parentToDesign * nodeToParentTransform();
  // Pushed before any drawing, so the clip covers this node and its children alike.
  if (clipping_) renderer.pushClip(boundsInDesign(toDesign, contentSize_));
  // Indexed so that a draw that reshapes the tree cannot invalidate the loop.
  std::size_t i = 0;
  // Children with negative z are drawn first and so lie behind this node; the second loop carries
  // on from the same index with the rest.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
    children_[i]->visit(renderer, toDesign);
  }
  draw(renderer, toDesign);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toDesign);
  if (clipping_) renderer.popClip();
}

}  // namespace engine
