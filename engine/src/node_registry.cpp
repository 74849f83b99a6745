#include "node_registry.h"

namespace engine {

NodeRegistry& NodeRegistry::instance() {
  // Never destroyed: nodes owned by other process-wide objects may go after static teardown.
  static NodeRegistry* registry = new NodeRegistry;
  return *registry;
}

NodeHandle NodeRegistry::acquire(Node* node) {
  uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[index].node = node;
  return NodeHandle(index, slots_[index].generation);
}

void NodeRegistry::release(NodeHandle handle) {
  if (resolve(handle) == nullptr) return;
  Slot& slot = slots_[handle.index_];
  slot.node = nullptr;
  // Generation 0 is reserved for empty handles, so wrap past it.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(handle.index_);
}

Node* NodeRegistry::resolve(NodeHandle handle) const {
  if (handle.generation_ == 0 || handle.index_ >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index_];
  return slot.generation == handle.generation_ ? slot.node : nullptr;
}

}  // namespace engine
