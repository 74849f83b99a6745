#pragma once

#include "engine/node_handle.h"
#include "engine/touch_dispatcher.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

class Node;

/// What a custom event listener is told.
struct CustomEvent {
  std::string name;
  void* userData = nullptr;
};

/// Custom events by name. Listeners run in priority order (lower first; listeners tied to a
/// node count as priority 0), equal priorities in order of registration. A listener tied to
/// a node goes with it and is silent while the node is paused or outside the running scene.
/// Listeners may be added and removed from inside a callback; one added during a dispatch
/// first hears the next event. Main thread only.
class EventDispatcher {
 public:
  using Callback = std::function<void(const CustomEvent&)>;

  ListenerId addCustomEventListener(const std::string& name, Callback callback,
                                    int fixedPriority = 1);
  ListenerId addCustomEventListener(const std::string& name, Callback callback, Node& owner);
  void removeListener(ListenerId id);
  void removeCustomEventListeners(const std::string& name);
  void removeListenersForNode(const Node& node);
  bool contains(ListenerId id) const;

  /// Runs the listeners of `name`; returns how many heard it.
  int dispatchCustomEvent(const std::string& name, void* userData = nullptr);

  /// Forgets every listener.
  void clear();

 private:
  struct Entry {
    std::string name;
    Callback callback;
    NodeHandle node;
    bool tied = false;
    int priority = 1;
  };

  ListenerId add(Entry entry);

  std::map<ListenerId, Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
