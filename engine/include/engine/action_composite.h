#pragma once

#include "engine/action.h"

#include <concepts>
#include <memory>
#include <vector>

namespace engine {

template <class A>
concept FiniteAction = std::derived_from<A, FiniteTimeAction>;

using ActionList = std::vector<std::unique_ptr<FiniteTimeAction>>;

// Containers run other actions on their own node. Each part starts (takes its start values)
// only when its turn comes, so `MoveBy` after `MoveBy` moves from where the first one ended.
// Time left over when a part ends within a frame goes on to the next part in that frame.

/// Runs its parts one after another; lasts the sum of their durations.
/// A sequence only moves forward: an ease that swings its progress back holds the part it
/// is in.
class Sequence : public FiniteTimeAction {
 public:
  explicit Sequence(ActionList parts);
  template <FiniteAction... A>
  static std::unique_ptr<Sequence> create(std::unique_ptr<A>... parts) {
    ActionList list;
    list.reserve(sizeof...(A));
    (list.push_back(std::move(parts)), ...);
    return std::make_unique<Sequence>(std::move(list));
  }
  static std::unique_ptr<Sequence> create(ActionList parts) {
    return std::make_unique<Sequence>(std::move(parts));
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  /// Starts the current part if it has not started; false when the node went meanwhile.
  bool enterCurrent();

  ActionList parts_;
  std::vector<double> starts_;  ///< seconds from the sequence's start to each part's start
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

/// Runs its parts at the same time; lasts as long as the longest.
class Spawn : public FiniteTimeAction {
 public:
  explicit Spawn(ActionList parts);
  template <FiniteAction... A>
  static std::unique_ptr<Spawn> create(std::unique_ptr<A>... parts) {
    ActionList list;
    list.reserve(sizeof...(A));
    (list.push_back(std::move(parts)), ...);
    return std::make_unique<Spawn>(std::move(list));
  }
  static std::unique_ptr<Spawn> create(ActionList parts) {
    return std::make_unique<Spawn>(std::move(parts));
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  ActionList parts_;
  std::vector<bool> finished_;
};

/// Runs `action` `times` times in a row (each run starts afresh from where the node is).
class Repeat : public FiniteTimeAction {
 public:
  Repeat(std::unique_ptr<FiniteTimeAction> action, int times);
  static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  bool enterCycle();

  std::unique_ptr<FiniteTimeAction> action_;
  int times_;
  int cyclesDone_ = 0;
  bool cycleStarted_ = false;
};

/// Runs `action` again and again until stopped. Leftover time of a run goes into the next,
/// so a 0.5 s action repeated for 1000 s runs exactly 2000 times; an action of no duration
/// runs once per step.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<FiniteTimeAction> action) : action_(std::move(action)) {}
  static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> action) {
    return std::make_unique<RepeatForever>(std::move(action));
  }
  float step(float dt) override;
  bool isDone() const override { return !action_ || !target(); }

 protected:
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  std::unique_ptr<FiniteTimeAction> action_;
};

}  // namespace engine
