#pragma once

#include "engine/geometry.h"

#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace harness {

/// Finds the node a scenario names, in the tree under `root` (the running scene):
///   NAME        the first node in tree order (depth first, children in drawing order)
///               with that name, `root` included;
///   A/B         A as above, then the first node named B below it, and so on;
///   #N          the first node in tree order whose tag is the whole number N;
///   img:FILE    the topmost visible node whose current picture is FILE;
///   text:TEXT   the topmost visible label showing exactly TEXT.
/// A node literally named with a "/" is found by that name first. Null when none matches.
engine::Node* findNode(engine::Node& root, std::string_view name);

/// The nodes under `root` in the order they are drawn; the last is on top.
std::vector<engine::Node*> drawingOrder(engine::Node& root);

/// The design point at the centre of the node's content rectangle.
engine::Vec2 centreOf(const engine::Node& node);

}  // namespace harness
