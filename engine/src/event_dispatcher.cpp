/*
 * Delivers named events to listeners kept by id, in ascending priority and then in order of
 * registration. A listener may be tied to a node, in which case it hears events only while that
 * node is alive, running and not paused. Callbacks may add or remove listeners during a dispatch.
 */
#include "engine/event_dispatcher.h"

#include "engine/node.h"
#include "engine/tree_walk_scope.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

ListenerId EventDispatcher::add(Entry entry) {
  // Listeners whose node has died are swept out here; until then contains() and dispatch pass over
  // them.
  std::erase_if(entries_,
                [](const auto& e) { return e.second.tied && e.second.node.get() == nullptr; });
  const ListenerId id = nextId_++;
  entries_.emplace(id, std::move(entry));
  return id;
}

ListenerId EventDispatcher::addCustomEventListener(const std::string& name, Callback callback,
                                                   int fixedPriority) {
  // The false marks a listener that never had a node, so its empty handle is not taken for a dead
  // one.
  return add({name, std::move(callback), NodeHandle{}, false, fixedPriority});
}

ListenerId EventDispatcher::addCustomEventListener(const std::string& name, Callback callback,
                                                   Node& owner) {
  return add({name, std::move(callback), owner.handle(), true, 0});
}

void EventDispatcher::removeListener(ListenerId id) { entries_.erase(id); }

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
  std::erase_if(entries_, [&](const auto& e) { return e.second.name == name; });
}

void EventDispatcher::removeListenersForNode(const Node& node) {
  std::erase_if(entries_,
                [&](const auto& e) { return e.second.tied && e.second.node.get() == &node; });
}

bool EventDispatcher::contains(ListenerId id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && (!it->second.tied || it->second.node.get() != nullptr);
}

int EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
  TreeWalkScope scope;
  // A snapshot of ids: a listener added by a callback misses this event, and one removed before
  // its turn is skipped by the lookup below.
  std::vector<std::pair<int, ListenerId>> ranked;
  for (const auto& [id, entry] : entries_) {
    if (entry.name == name) ranked.emplace_back(entry.priority, id);
  }
  // Stable over ids, which are in order of registration.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const CustomEvent event{name, userData};
  int heard = 0;
  for (const auto& [priority, id] : ranked) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    if (it->second.tied) {
      const Node* node = it->second.node.get();
      if (node == nullptr || node->isPaused() || !node->isRunning()) continue;
    }
    // Copied: the callback may remove its own listener.
    const Callback callback = it->second.callback;
    callback(event);
    ++heard;
  }
  // Counts the callbacks run, leaving out paused or removed listeners.
  return heard;
}

void EventDispatcher::clear() { entries_.clear(); }

}  // namespace engine
