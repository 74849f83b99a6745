#pragma once

#include "engine/backend.h"
#include "engine/geometry.h"

#include <functional>
#include <string_view>

namespace engine {

/// The keyboard's text, for one receiver at a time: starting asks the backend for its
/// keyboard (a phone's on-screen one), stopping or a new start takes it away from the last
/// receiver. Main thread only.
class TextEntry {
 public:
  struct Receiver {
    std::function<void(std::string_view typed)> typed;
    std::function<void()> erased;
    std::function<void()> entered;
    /// The keyboard went to another receiver or was stopped.
    std::function<void()> left;
  };

  static TextEntry& instance();

  /// `fieldArea`: design points of the field being typed into.
  void start(Receiver receiver, Rect fieldArea);
  void stop();
  bool active() const { return active_; }
  /// A TextTyped, TextErased or TextEntered event from the backend; others are ignored, and
  /// so is everything while no receiver is on.
  void deliver(const InputEvent& event);

 private:
  Receiver receiver_;
  bool active_ = false;
};

}  // namespace engine
