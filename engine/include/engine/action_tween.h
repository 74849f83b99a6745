#pragma once

#include "engine/action.h"

#include <functional>
#include <memory>

namespace engine {

class Node;

/// Carries a number from `from` to `to` over `duration` seconds and hands each step's value to
/// `apply` with the node it runs on: counters that roll, any property without an action of
/// its own. Eases shape it like any other action; the last value handed over is `to`, exactly.
class Tween : public FiniteTimeAction {
 public:
  using Apply = std::function<void(Node& node, double value)>;

  Tween(float duration, double from, double to, Apply apply)
      : FiniteTimeAction(duration), from_(from), to_(to), apply_(std::move(apply)) {}
  static std::unique_ptr<Tween> create(float duration, double from, double to, Apply apply) {
    return std::make_unique<Tween>(duration, from, to, std::move(apply));
  }
  void update(float t) override;

 private:
  double from_;
  double to_;
  Apply apply_;
};

}  // namespace engine
