/*
 * Delays the destruction of disposed nodes while any scope is open, so a tree walk can finish
 * before they go; the outermost scope destroys them as it closes.
 */
#include "engine/tree_walk_scope.h"

#include "engine/node.h"

#include <vector>

namespace engine {
namespace {

int depth = 0;

std::vector<std::unique_ptr<Node>>& pending() {
  static auto* nodes = new std::vector<std::unique_ptr<Node>>;
  return *nodes;
}

void destroyPending() {
  // Destructors may dispose of more nodes; keep the scope open until none are left.
  ++depth;
  while (!pending().empty()) {
    std::vector<std::unique_ptr<Node>> batch;
    // Swapped out first, since a destructor that disposes of further nodes appends to pending()
    // while the batch is being cleared.
    batch.swap(pending());
    batch.clear();
  }
  --depth;
}

}  // namespace

TreeWalkScope::TreeWalkScope() { ++depth; }

TreeWalkScope::~TreeWalkScope() {
  if (--depth == 0) destroyPending();
}

bool TreeWalkScope::active() { return depth > 0; }

void TreeWalkScope::dispose(std::unique_ptr<Node> node) {
  if (!node) return;
  if (depth > 0) {
    pending().push_back(std::move(node));
  } else {
    node.reset();
  }
}

std::size_t TreeWalkScope::pendingCount() { return pending().size(); }

}  // namespace engine
