/*
 * Routes touches and wheel turns to registered listeners. handle() sends each event to its step:
 * touchBegan() asks listeners in the order from orderFor() and stores those that accept as the
 * touch's claimers in active_; later moves, ends and cancels go to those claimers alone, without a
 * new ranking. Callbacks may add, remove or pause listeners and start or end touches, so the loops
 * look each id up in entries_ again before calling it.
 */
#include "engine/touch_dispatcher.h"

#include "engine/node.h"
#include "engine/tree_walk_scope.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Draw order of every node that is drawn, so the node drawn last (on top) can be asked
// first. Mirrors Node::visit: negative z children, the node, then the others.
void collectDrawOrder(const Node& node, std::unordered_map<const Node*, int>& order) {
  // Returning before the children leaves the whole subtree out of the map, so orderFor() passes
  // over the scene-graph listeners of its nodes.
  if (!node.isVisible()) return;
  const std::vector<Node*> children = node.children();
  std::size_t i = 0;
  // Stops at the first child with z of 0 or more, so this relies on children() being sorted by z.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
    collectDrawOrder(*children[i], order);
  }
  // The map's size is the next free index: a child with z -1, its parent and a child with z 2 get
  // 0, 1 and 2.
  order.emplace(&node, static_cast<int>(order.size()));
  for (; i < children.size(); ++i) collectDrawOrder(*children[i], order);
}

}  // namespace

// --- Registration ---------------------------------------------------------------------------

ListenerId TouchDispatcher::add(Entry entry) {
  pruneDeadListeners();
  const ListenerId id = nextId_++;
  entries_.emplace(id, std::move(entry));
  return id;
}

ListenerId TouchDispatcher::addWithSceneGraphPriority(TouchListener listener, Node& node) {
  // Tied to the node's life and ranked by where the node is drawn; orderFor() does not read the
  // priority of 0.
  return add({std::move(listener), node.handle(), true, true, 0, false});
}

ListenerId TouchDispatcher::addWithFixedPriority(TouchListener listener, int priority) {
  return add({std::move(listener), NodeHandle{}, false, false, priority, false});
}

ListenerId TouchDispatcher::addWithFixedPriority(TouchListener listener, int priority,
                                                 Node& owner) {
  return add({std::move(listener), owner.handle(), true, false, priority, false});
}

void TouchDispatcher::remove(ListenerId id) { entries_.erase(id); }

void TouchDispatcher::removeForNode(const Node& node) {
  std::erase_if(entries_,
                [&](const auto& e) { return e.second.tied && e.second.node.get() == &node; });
}

void TouchDispatcher::setPaused(ListenerId id, bool paused) {
  auto it = entries_.find(id);
  if (it != entries_.end()) it->second.paused = paused;
}

void TouchDispatcher::setPausedForNode(const Node& node, bool paused, bool recursive) {
  for (auto& [id, entry] : entries_) {
    if (!entry.tied) continue;
    const Node* owner = entry.node.get();
    if (owner == &node) {
      entry.paused = paused;
      continue;
    }
    if (!recursive || owner == nullptr) continue;
    // Walks up from the listener's owner, so a match at any height means the owner lies below
    // `node`.
    for (const Node* p = owner->parent(); p != nullptr; p = p->parent()) {
      if (p == &node) {
        entry.paused = paused;
        break;
      }
    }
  }
}

bool TouchDispatcher::isPaused(ListenerId id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && it->second.paused;
}

bool TouchDispatcher::contains(ListenerId id) const {
  auto it = entries_.find(id);
  // A tied entry whose node is gone counts as absent even before pruneDeadListeners() erases it.
  return it != entries_.end() && (!it->second.tied || it->second.node.get() != nullptr);
}

std::size_t TouchDispatcher::listenerCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(),
      [](const auto& e) { return !e.second.tied || e.second.node.get() != nullptr; }));
}

void TouchDispatcher::pruneDeadListeners() {
  std::erase_if(entries_,
                [](const auto& e) { return e.second.tied && e.second.node.get() == nullptr; });
}

void TouchDispatcher::clear() {
  entries_.clear();
  active_.clear();
}

// --- Dispatch -------------------------------------------------------------------------------

bool TouchDispatcher::canHear(const Entry& entry) const {
  if (entry.paused) return false;
  if (!entry.tied) return true;
  const Node* node = entry.node.get();
  // A scene-graph node taken out of the scene mid-dispatch is still alive, but gone for touches.
  return node != nullptr && !node->isPaused() && (!entry.sceneGraph || node->isRunning());
}

std::vector<ListenerId> TouchDispatcher::orderFor(std::initializer_list<Node*> roots) const {
  std::unordered_map<const Node*, int> drawOrder;
  for (Node* root : roots) {
    // Later roots continue the numbering, so their nodes count as drawn on top and are asked
    // before those of earlier roots.
    if (root != nullptr && root->isRunning()) collectDrawOrder(*root, drawOrder);
  }

  // (band, key, id): band 0 fixed below 0, band 1 scene graph, band 2 fixed 0 and above.
  std::vector<std::tuple<int, int, ListenerId>> ranked;
  // Fixed priorities -5 and 0 and nodes drawn at 3 and 7 give (0,-5), (1,-7), (1,-3), (2,0): the
  // negative priority first, then the topmost node. Equal keys fall back to the id, so the
  // listener added first is asked first.
  for (const auto& [id, entry] : entries_) {
    if (!canHear(entry)) continue;
    if (entry.sceneGraph) {
      const Node* node = entry.node.get();
      auto found = drawOrder.find(node);
      // Hidden, or under none of the given roots.
      if (found == drawOrder.end()) continue;
      ranked.emplace_back(1, -found->second, id);
    } else {
      ranked.emplace_back(entry.priority < 0 ? 0 : 2, entry.priority, id);
    }
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<ListenerId> ids;
  ids.reserve(ranked.size());
  for (const auto& r : ranked) ids.push_back(std::get<2>(r));
  return ids;
}

void TouchDispatcher::handle(const InputEvent& event, std::initializer_list<Node*> roots) {
  switch (event.kind) {
    case InputEvent::Kind::TouchBegan:
      touchBegan(event.touchId, event.point, roots);
      break;
    case InputEvent::Kind::TouchMoved:
      touchMoved(event.touchId, event.point);
      break;
    case InputEvent::Kind::TouchEnded:
      touchEnded(event.touchId, event.point);
      break;
    case InputEvent::Kind::TouchCancelled:
      touchCancelled(event.touchId, event.point);
      break;
    case InputEvent::Kind::Wheel:
      wheel(event.point, event.wheel, roots);
      break;
    default:
      break;
  }
}

void TouchDispatcher::touchBegan(int touchId, Vec2 point, std::initializer_list<Node*> roots) {
  // Holds back the destruction of nodes that callbacks dispose of through TreeWalkScope, at least
  // until this dispatch is over.
  TreeWalkScope scope;
  // A finger that begins again without having ended lost its end on the way: close it first.
  if (active_.contains(touchId)) touchCancelled(touchId, active_[touchId].touch.location);
  pruneDeadListeners();

  ActiveTouch fresh;
  fresh.touch = {touchId, point, point, point};
  const Touch touch = fresh.touch;
  for (ListenerId id : orderFor(roots)) {
    auto it = entries_.find(id);
    // Checked afresh because a callback earlier in this loop may have removed or paused this
    // listener after the ranking was made.
    if (it == entries_.end() || !canHear(it->second) || !it->second.listener.onTouchBegan) continue;
    // Copied: the callback may remove its own listener.
    const std::function<bool(const Touch&)> began = it->second.listener.onTouchBegan;
    const bool swallows = it->second.listener.swallowTouches;
    if (!began(touch)) continue;
    fresh.claimers.push_back(id);
    // Listeners further down the order never learn of this touch, not even of its end.
    if (swallows) break;
  }
  // Stored after the loop, so takeOver() finds the touch only once the onTouchBegan callbacks have
  // returned. A touch nobody claimed is not kept, and its later events return early.
  if (!fresh.claimers.empty()) active_[touchId] = std::move(fresh);
}

void TouchDispatcher::touchMoved(int touchId, Vec2 point) {
  auto active = active_.find(touchId);
  if (active == active_.end()) return;
  TreeWalkScope scope;
  active->second.touch.previousLocation = active->second.touch.location;
  active->second.touch.location = point;
  const Touch touch = active->second.touch;
  // Copied because a callback may end the touch or call takeOver(), which would change the list
  // under the loop.
  const std::vector<ListenerId> claimers = active->second.claimers;
  for (ListenerId id : claimers) {
    if (!stillClaims(touchId, id)) continue;  // taken over or ended by an earlier callback
    auto it = entries_.find(id);
    if (it == entries_.end() || !canHear(it->second) || !it->second.listener.onTouchMoved) continue;
    const std::function<void(const Touch&)> moved = it->second.listener.onTouchMoved;
    moved(touch);
  }
}

bool TouchDispatcher::stillClaims(int touchId, ListenerId id) const {
  auto active = active_.find(touchId);
  if (active == active_.end()) return false;
  const std::vector<ListenerId>& claimers = active->second.claimers;
  return std::find(claimers.begin(), claimers.end(), id) != claimers.end();
}

void TouchDispatcher::touchEnded(int touchId, Vec2 point) { finish(touchId, point, false); }

void TouchDispatcher::touchCancelled(int touchId, Vec2 point) { finish(touchId, point, true); }

bool TouchDispatcher::wheel(Vec2 point, Vec2 notches, std::initializer_list<Node*> roots) {
  TreeWalkScope scope;
  pruneDeadListeners();
  for (ListenerId id : orderFor(roots)) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !canHear(it->second)) continue;
    // Copied: the callback may remove its own listener.
    const TouchListener listener = it->second.listener;
    if (listener.onWheel) {
      if (listener.onWheel(point, notches)) return true;
      continue;
    }
    const Node* node = it->second.node.get();
    // Without a wheel handler, a swallowing listener under the pointer still shields what lies
    // beneath it: the search stops, but the turn is reported as unused.
    if (listener.swallowTouches && node != nullptr && node->hitTest(point)) return false;
  }
  return false;
}

void TouchDispatcher::finish(int touchId, Vec2 point, bool cancelled) {
  auto active = active_.find(touchId);
  if (active == active_.end()) return;
  TreeWalkScope scope;
  // Taken out first: a callback may begin a new touch or cancel everything.
  ActiveTouch ending = std::move(active->second);
  active_.erase(active);
  ending.touch.previousLocation = ending.touch.location;
  ending.touch.location = point;
  for (ListenerId id : ending.claimers) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !canHear(it->second)) continue;
    const TouchListener& listener = it->second.listener;
    // Copied, as the callback may erase the entry that `listener` refers to.
    const std::function<void(const Touch&)> callback =
        cancelled ? listener.onTouchCancelled : listener.onTouchEnded;
    if (callback) callback(ending.touch);
  }
}

void TouchDispatcher::takeOver(int touchId, ListenerId keeper) {
  auto active = active_.find(touchId);
  if (active == active_.end()) return;
  std::vector<ListenerId>& claimers = active->second.claimers;
  // Only a listener that already claims the touch can take it over; otherwise the claimers stay as
  // they were.
  if (std::find(claimers.begin(), claimers.end(), keeper) == claimers.end()) return;
  TreeWalkScope scope;
  std::vector<ListenerId> dropped;
  // The list is narrowed before any callback runs, so a touchMoved() loop in progress sees through
  // stillClaims() that the dropped listeners are out.
  std::erase_if(claimers, [&](ListenerId id) {
    if (id == keeper) return false;
    dropped.push_back(id);
    return true;
  });
  const Touch touch = active->second.touch;
  for (ListenerId id : dropped) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !canHear(it->second)) continue;
    const std::function<void(const Touch&)> cancelled = it->second.listener.onTouchCancelled;
    if (cancelled) cancelled(touch);
  }
}

void TouchDispatcher::cancelAll() {
  std::vector<std::pair<int, Vec2>> touches;
  // Gathered first because touchCancelled() erases from active_, which would break a loop over it.
  // A touch with a new id begun by one of the callbacks is not in this list.
  for (const auto& [id, active] : active_) touches.emplace_back(id, active.touch.location);
  for (const auto& [id, location] : touches) touchCancelled(id, location);
}

}  // namespace engine
