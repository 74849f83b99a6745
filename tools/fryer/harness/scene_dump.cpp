/*
 * Converts a node and everything below it to nested JSON, depth first, only reading the tree. The
 * "text" and "picture" keys appear only on nodes that have them.
 */
#include "scene_dump.h"

#include "engine/label.h"
#include "engine/node.h"

namespace harness {

nlohmann::json sceneAsJson(const engine::Node& node) {
  // Pairs that start with a string become object entries, while the pairs of numbers become arrays
  // such as [320, 600].
  nlohmann::json json = {
      {"class", node.className()},
      {"name", node.name()},
      {"tag", node.tag()},
      {"z", node.localZOrder()},
      {"position", {node.position().x, node.position().y}},
      {"size", {node.contentSize().width, node.contentSize().height}},
      {"visible", node.isVisible()},
      {"opacity", node.opacity()},
  };
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
    json["text"] = label->string();
  }
  if (const std::string picture = node.textureName(); !picture.empty()) {
    json["picture"] = picture;
  }
  // Starts as an array so that a leaf gets [] and not null.
  nlohmann::json children = nlohmann::json::array();
  for (const engine::Node* child : node.children()) children.push_back(sceneAsJson(*child));
  json["children"] = std::move(children);
  return json;
}

}  // namespace harness
