#pragma once

#include <cstdint>

namespace engine {

class Node;

/// A weak reference to a node, checked before use: after the node is destroyed `get()`
/// returns null. Slots are reused with a new generation, so an old handle never finds a
/// newer node. Main thread only, like the tree itself.
class NodeHandle {
 public:
  NodeHandle() = default;
  Node* get() const;
  explicit operator bool() const { return get() != nullptr; }
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(get());
  }
  friend bool operator==(NodeHandle a, NodeHandle b) = default;

 private:
  friend class NodeRegistry;
  NodeHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  ///< 0 never names a live node
};

}  // namespace engine
