#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Runs actions on nodes. One instance is owned by the Director (Node::runAction and friends
/// forward to it); tests may create their own.
///
/// Order inside one `update(dt)` (fixed): nodes in the order they got their first running
/// action, each node's actions in the order they were run. An action run during an update
/// takes its first step on the next update. The node tree may change inside any action's
/// callback: actions stopped, removed or whose node is destroyed there are never stepped
/// again, and each object lives until its own step has returned.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  /// Starts `action` on `target` (it takes its start values now) and returns it, valid while
  /// it runs; a null action runs as an empty one. `paused`: the node is paused, so its actions
  /// wait for `resumeTarget`.
  Action& addAction(std::unique_ptr<Action> action, Node& target, bool paused = false);

  /// Stops the node's actions (each one's stop runs; Blink shows its node again).
  void removeAllActionsFromTarget(const Node& target);
  /// Stops every action of the node whose tag is `tag`.
  void removeActionsByTag(int tag, const Node& target);
  /// For a node being destroyed: drops its actions without calling back into it.
  void forgetTarget(const Node& target);
  /// Stops every action of every node.
  void removeAll();

  /// The first running action of the node with this tag, or null.
  Action* getActionByTag(int tag, const Node& target) const;
  std::size_t numberOfRunningActions(const Node& target) const;

  void pauseTarget(const Node& target);
  void resumeTarget(const Node& target);

  /// Steps every running action of every unpaused node by `dt` seconds (a negative or
  /// non-finite step counts as 0).
  void update(float dt);

 private:
  struct Running;
  struct Entry;

  Entry* find(const Node& target) const;
  void retire(Running& running, bool callStop);
  void retireEntry(Entry& entry, bool callStop);
  void updateEntry(Entry& entry, float dt);
  void sweep();

  std::vector<std::unique_ptr<Entry>> entries_;  ///< in order of arrival
  std::unordered_map<const Node*, Entry*> byTarget_;
  int updating_ = 0;
  bool needsSweep_ = false;
};

}  // namespace engine
