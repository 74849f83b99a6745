/*
 * Turns the name in a scenario line into a node by trying the forms in a fixed order: picture,
 * text, tag, plain name, path. Tags take the first match in tree order, while pictures and texts
 * take the last match in drawing order, the one on top. Both walks start at the given root and
 * change nothing in the tree.
 */
#include "node_finder.h"

#include "engine/label.h"
#include "engine/node.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>

namespace harness {
namespace {

constexpr std::string_view kPicturePrefix = "img:";
constexpr std::string_view kTextPrefix = "text:";

/// The first node in tree order for which `matches` holds.
engine::Node* firstInTreeOrder(engine::Node& node,
                               const std::function<bool(const engine::Node&)>& matches) {
  if (matches(node)) return &node;
  for (engine::Node* child : node.children()) {
    if (engine::Node* found = firstInTreeOrder(*child, matches)) return found;
  }
  return nullptr;
}

// Walks the drawing order backwards, so the first match is the one painted last. A node under a
// hidden ancestor is skipped as well.
engine::Node* topmostVisible(engine::Node& root,
                             const std::function<bool(const engine::Node&)>& matches) {
  const std::vector<engine::Node*> order = drawingOrder(root);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->isVisibleInTree() && matches(**it)) return *it;
  }
  return nullptr;
}

// The whole rest of the name must be a number that fits an int: "#12" gives 12 and "#-3" gives -3.
// "#", "#1a" and "#99999999999" give nothing, and the caller then treats them as plain names.
std::optional<int> tagOf(std::string_view name) {
  if (name.size() < 2 || name.front() != '#') return std::nullopt;
  int tag = 0;
  const char* begin = name.data() + 1;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(begin, end, tag);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return tag;
}

// Each part narrows the search to the subtree of the node found before, without going back: if the
// first A has no B below it, a later A is not tried. For "menu/ok" the parts start at 0 and 5,
// then `start` becomes 8, past the size of 7, and the loop ends.
engine::Node* findByPath(engine::Node& root, std::string_view path) {
  engine::Node* current = &root;
  std::size_t start = 0;
  while (current != nullptr && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string part(path.substr(start, slash - start));
    // Catches "/a", "a//b" and "a/"; in the last, `start` equals the size, so the loop runs once
    // more with an empty part.
    if (part.empty()) return nullptr;
    engine::Node* below = nullptr;
    // Searches from the children so that the current node cannot match itself: "A/A" needs a
    // second A below the first.
    for (engine::Node* child : current->children()) {
      if ((below = child->findByName(part)) != nullptr) break;
    }
    current = below;
    start = slash + 1;
  }
  return current;
}

// Relies on the children being sorted by z, as the first loop stops at the first one that is not
// negative. Children at -1, 0 and 2 give the order: child -1, the node, child 0, child 2, each
// with its own subtree.
void appendDrawingOrder(engine::Node& node, std::vector<engine::Node*>& order) {
  const std::vector<engine::Node*> children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
    appendDrawingOrder(*children[i], order);
  }
  order.push_back(&node);
  for (; i < children.size(); ++i) appendDrawingOrder(*children[i], order);
}

}  // namespace

engine::Node* findNode(engine::Node& root, std::string_view name) {
  if (name.empty()) return nullptr;
  if (name.starts_with(kPicturePrefix)) {
    const std::string file(name.substr(kPicturePrefix.size()));
    return topmostVisible(root, [&](const engine::Node& n) { return n.textureName() == file; });
  }
  if (name.starts_with(kTextPrefix)) {
    const std::string_view text = name.substr(kTextPrefix.size());
    return topmostVisible(root, [&](const engine::Node& n) {
      const auto* label = dynamic_cast<const engine::Label*>(&n);
      return label != nullptr && label->string() == text;
    });
  }
  if (auto tag = tagOf(name)) {
    return firstInTreeOrder(root, [&](const engine::Node& n) { return n.tag() == *tag; });
  }
  const std::string whole(name);
  // Tried before splitting, so a name that really contains a slash wins over the path reading.
  if (engine::Node* named = root.findByName(whole)) return named;
  if (name.find('/') != std::string_view::npos) return findByPath(root, name);
  return nullptr;
}

std::vector<engine::Node*> drawingOrder(engine::Node& root) {
  std::vector<engine::Node*> order;
  appendDrawingOrder(root, order);
  return order;
}

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace harness
