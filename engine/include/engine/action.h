#pragma once

#include "engine/node_handle.h"

namespace engine {

class ActionManager;
class Node;

/// Something that changes a node over time. An action is run on one node through
/// `Node::runAction` (or an ActionManager) and belongs to it: it ends when it is done, when it
/// is stopped, or when the node goes. An action holds its node by handle, so a node destroyed
/// while one of its actions is stepping (a CallFunc that removes it) is never touched again.
class Action {
 public:
  static constexpr int kInvalidTag = -1;

  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// The node it runs on; null before it starts, after it stops, and once the node is gone.
  Node* target() const { return target_.get(); }

  /// Binds the action to `node` and rewinds it to its beginning.
  virtual void startWithTarget(Node& node);
  /// Advances by `dt` seconds. Returns the part of `dt` the action did not use because it
  /// finished within it (0 while it runs), which a container hands on to what follows.
  virtual float step(float dt) = 0;
  virtual bool isDone() const = 0;
  /// Ends the action where it is and releases the node; a stopped action does nothing more.
  void stop();

 protected:
  Action() = default;
  /// Takes the node's starting values; called by `startWithTarget`.
  virtual void onStart(Node&) {}
  /// Called by `stop` while the node is still there; containers stop their running parts.
  virtual void onStop(Node&) {}

 private:
  friend class ActionManager;
  /// Forgets the node without calling back into it (the node is being destroyed).
  void releaseTarget() { target_ = {}; }

  NodeHandle target_;
  int tag_ = kInvalidTag;
};

/// An action with a known length (seconds; 0 for instant ones). Its state is a function of
/// its progress: `update(t)` sets the node as it stands at fraction t of the duration (t = 1
/// is the final value, exactly). Containers and eases drive their parts through `update`;
/// `step` turns elapsed time into progress and reaches t = 1 on the frame that crosses the
/// duration.
class FiniteTimeAction : public Action {
 public:
  /// Seconds.
  float duration() const { return duration_; }
  /// Sets the node to fraction `t` of the way; eases may pass values just outside [0, 1].
  virtual void update(float t) = 0;

  void startWithTarget(Node& node) override;
  float step(float dt) final;
  bool isDone() const final { return done_; }

 protected:
  explicit FiniteTimeAction(float duration);

 private:
  float duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace engine
