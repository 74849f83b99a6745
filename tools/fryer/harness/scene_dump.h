#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace harness {

/// The subtree of `node` as JSON: class, name, tag, z, position, size, visible, opacity, the
/// text of labels, the current picture of pictures, and the children in drawing order.
nlohmann::json sceneAsJson(const engine::Node& node);

}  // namespace harness
