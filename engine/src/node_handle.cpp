/*
 * Looks up a handle's node in NodeRegistry, giving null once it is gone.
 */
#include "engine/node_handle.h"

#include "node_registry.h"

namespace engine {

Node* NodeHandle::get() const { return NodeRegistry::instance().resolve(*this); }

}  // namespace engine
