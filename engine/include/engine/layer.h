#pragma once

#include "engine/node.h"

#include <memory>

namespace engine {

/// A full-screen node, the base of the game's screens: content size is the design size at
/// creation, anchor and position at the origin.
class Layer : public Node {
 public:
  Layer();
  static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
  std::string className() const override { return "Layer"; }
};

}  // namespace engine
