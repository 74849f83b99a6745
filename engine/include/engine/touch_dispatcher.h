#pragma once

#include "engine/backend.h"
#include "engine/geometry.h"
#include "engine/node_handle.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// One finger, in design points.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 startLocation;
  Vec2 previousLocation;

  Vec2 delta() const { return location - previousLocation; }
};

/// A one-by-one listener. `onTouchBegan` claims the touch by returning true; only claimers
/// hear moved, ended and cancelled for it. A swallowing claimer keeps the touch from every
/// listener after it. A listener without `onTouchBegan` never claims.
///
/// A mouse wheel turned at a design point goes to the same listeners in the same order: the
/// first `onWheel` that returns true takes it. A listener without `onWheel` that swallows
/// touches and is tied to a node under the pointer (a dialog's veil) stops it.
struct TouchListener {
  std::function<bool(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void(const Touch&)> onTouchCancelled;
  /// Design point under the pointer, notches turned (x right, y away from the user).
  std::function<bool(Vec2 point, Vec2 notches)> onWheel;
  bool swallowTouches = false;
};

/// Names one registered listener; 0 names none.
using ListenerId = uint64_t;

/// Delivers touches to listeners in priority order:
///   1. fixed priorities below 0, lowest value first;
///   2. scene-graph listeners, tied to a node of the given roots' trees (drawn in the order
///      given, so a later root lies over an earlier one): the node drawn on top
///      first; only nodes visible in the tree, running and not paused take part;
///   3. fixed priorities 0 and above, lowest value first.
/// Equal places keep the order of registration. A listener tied to a node goes with it and
/// is silent while the node is paused. Listeners may be added and removed from inside any
/// callback; one added during a dispatch first hears the next touch. Main thread only.
class TouchDispatcher {
 public:
  ListenerId addWithSceneGraphPriority(TouchListener listener, Node& node);
  ListenerId addWithFixedPriority(TouchListener listener, int priority);
  /// A fixed-priority listener that lives and pauses with `owner`.
  ListenerId addWithFixedPriority(TouchListener listener, int priority, Node& owner);
  void remove(ListenerId id);
  void removeForNode(const Node& node);
  /// A paused listener hears nothing, including the rest of a touch it claimed.
  void setPaused(ListenerId id, bool paused);
  /// Pauses or resumes every listener tied to `node` (and, when `recursive`, to its subtree).
  void setPausedForNode(const Node& node, bool paused, bool recursive = false);
  bool isPaused(ListenerId id) const;
  bool contains(ListenerId id) const;
  std::size_t listenerCount() const;

  /// Feeds one platform touch or wheel event; `roots` (the running scene, then what lies over it)
  /// order scene-graph listeners; null roots are skipped. Events of other kinds are ignored.
  void handle(const InputEvent& event, std::initializer_list<Node*> roots);
  void handle(const InputEvent& event, Node* root) { handle(event, {root}); }
  void touchBegan(int touchId, Vec2 point, std::initializer_list<Node*> roots);
  void touchBegan(int touchId, Vec2 point, Node* root) { touchBegan(touchId, point, {root}); }
  void touchMoved(int touchId, Vec2 point);
  void touchEnded(int touchId, Vec2 point);
  void touchCancelled(int touchId, Vec2 point);
  /// Offers a turn of the mouse wheel at `point`; true when a listener took it.
  bool wheel(Vec2 point, Vec2 notches, std::initializer_list<Node*> roots);
  /// Leaves `keeper` the only claimer of a touch in progress; the others hear cancelled now.
  /// A scroll view listening before its buttons (negative fixed priority, not swallowing)
  /// calls it once a press turns into a drag. Nothing happens unless `keeper` claimed it.
  void takeOver(int touchId, ListenerId keeper);
  /// Cancels every touch in progress, telling its claimers.
  void cancelAll();
  std::size_t activeTouchCount() const { return active_.size(); }

  /// Forgets every listener and touch without calling anyone.
  void clear();

 private:
  struct Entry {
    TouchListener listener;
    NodeHandle node;  ///< the tied node; empty for a free fixed-priority listener
    bool tied = false;
    bool sceneGraph = false;
    int priority = 0;
    bool paused = false;
  };
  struct ActiveTouch {
    Touch touch;
    std::vector<ListenerId> claimers;
  };

  ListenerId add(Entry entry);
  bool canHear(const Entry& entry) const;
  std::vector<ListenerId> orderFor(std::initializer_list<Node*> roots) const;
  bool stillClaims(int touchId, ListenerId id) const;
  void finish(int touchId, Vec2 point, bool cancelled);
  void pruneDeadListeners();

  std::map<ListenerId, Entry> entries_;  ///< ordered by id, i.e. by registration
  std::unordered_map<int, ActiveTouch> active_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
