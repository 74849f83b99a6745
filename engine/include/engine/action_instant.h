#pragma once

#include "engine/action.h"

#include <functional>
#include <memory>

namespace engine {

/// An action of no duration: it does its one thing on its first step, or when a container
/// reaches its place, and is done. It does it once per start.
class ActionInstant : public FiniteTimeAction {
 public:
  void update(float t) override;

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  void onStart(Node&) override { fired_ = false; }
  virtual void execute(Node& node) = 0;

 private:
  bool fired_ = false;
};

/// Calls `function`. The function may remove the node or stop its actions, this one's
/// container included; nothing after it in that container runs then.
class CallFunc : public ActionInstant {
 public:
  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
  static std::unique_ptr<CallFunc> create(std::function<void()> function) {
    return std::make_unique<CallFunc>(std::move(function));
  }

 protected:
  void execute(Node& node) override;

 private:
  std::function<void()> function_;
};

/// Removes the node from its parent (which destroys it, deferred while the tree is walked).
class RemoveSelf : public ActionInstant {
 public:
  static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }

 protected:
  void execute(Node& node) override;
};

/// Makes the node visible.
class Show : public ActionInstant {
 public:
  static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }

 protected:
  void execute(Node& node) override;
};

/// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }

 protected:
  void execute(Node& node) override;
};

}  // namespace engine
