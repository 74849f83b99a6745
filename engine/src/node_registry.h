#pragma once

#include "engine/node_handle.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The process-wide table of live nodes behind every NodeHandle. A slot's generation rises
/// each time its node goes, so handles to the old node stop resolving even after reuse.
/// Main thread only.
class NodeRegistry {
 public:
  static NodeRegistry& instance();

  NodeHandle acquire(Node* node);
  void release(NodeHandle handle);
  Node* resolve(NodeHandle handle) const;
  std::size_t liveCount() const { return slots_.size() - freeSlots_.size(); }

 private:
  struct Slot {
    Node* node = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
};

}  // namespace engine
