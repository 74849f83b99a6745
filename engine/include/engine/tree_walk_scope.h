#pragma once

#include <memory>

namespace engine {

class Node;

/// While any scope is alive, nodes removed from the tree are kept alive (detached) and
/// destroyed when the outermost scope ends, so a callback may remove its own node, or the
/// node being walked, without pulling memory from under the caller. The director holds one
/// for each frame step; the dispatchers hold one for each dispatch. Main thread only.
class TreeWalkScope {
 public:
  TreeWalkScope();
  ~TreeWalkScope();
  TreeWalkScope(const TreeWalkScope&) = delete;
  TreeWalkScope& operator=(const TreeWalkScope&) = delete;

  static bool active();
  /// Destroys `node` now, or at the end of the outermost scope when one is alive.
  static void dispose(std::unique_ptr<Node> node);
  /// Nodes waiting for the end of the outermost scope.
  static std::size_t pendingCount();
};

}  // namespace engine
