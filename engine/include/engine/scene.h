#pragma once

#include "engine/node.h"

#include <memory>

namespace engine {

/// The root of a screen's tree; the director runs one at a time. Its content size is the
/// design size at creation.
class Scene : public Node {
 public:
  Scene();
  static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
  std::string className() const override { return "Scene"; }
};

}  // namespace engine
