#include "engine/action_manager.h"

#include "engine/action.h"
#include "engine/action_interval.h"
#include "engine/frame_time.h"
#include "engine/node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Running {
  std::unique_ptr<Action> action;
  bool retired = false;  ///< stopped or done; destroyed at the next sweep
  bool fresh = false;    ///< added during an update; first step on the next one
};

struct ActionManager::Entry {
  const Node* target = nullptr;
  std::vector<Running> actions;
  bool paused = false;
  bool retired = false;  ///< the node is gone
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node& target) const {
  auto found = byTarget_.find(&target);
  return found == byTarget_.end() ? nullptr : found->second;
}

Action& ActionManager::addAction(std::unique_ptr<Action> action, Node& target, bool paused) {
  if (!action) action = DelayTime::create(0);
  Entry* entry = find(target);
  if (!entry) {
    entries_.push_back(std::make_unique<Entry>());
    entry = entries_.back().get();
    entry->target = &target;
    byTarget_[&target] = entry;
  }
  entry->paused = paused;
  Action& added = *action;
  entry->actions.push_back({std::move(action), false, updating_ > 0});
  if (updating_ > 0) needsSweep_ = true;
  added.startWithTarget(target);
  return added;
}

void ActionManager::retire(Running& running, bool callStop) {
  if (running.retired) return;
  running.retired = true;
  needsSweep_ = true;
  if (callStop) {
    running.action->stop();
  } else {
    running.action->releaseTarget();
  }
}

void ActionManager::retireEntry(Entry& entry, bool callStop) {
  // By index, in case a stop hook starts an action and the vector moves.
  for (std::size_t i = 0; i < entry.actions.size(); ++i) retire(entry.actions[i], callStop);
}

void ActionManager::removeAllActionsFromTarget(const Node& target) {
  Entry* entry = find(target);
  if (!entry) return;
  retireEntry(*entry, true);
  if (updating_ == 0) sweep();
}

void ActionManager::removeActionsByTag(int tag, const Node& target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i].action->tag() == tag) retire(entry->actions[i], true);
  }
  if (updating_ == 0) sweep();
}

void ActionManager::forgetTarget(const Node& target) {
  Entry* entry = find(target);
  if (!entry) return;
  retireEntry(*entry, false);
  entry->retired = true;
  byTarget_.erase(&target);
  if (updating_ == 0) sweep();
}

void ActionManager::removeAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) retireEntry(*entries_[i], true);
  if (updating_ == 0) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node& target) const {
  const Entry* entry = find(target);
  if (!entry) return nullptr;
  for (const Running& running : entry->actions) {
    if (!running.retired && running.action->tag() == tag) return running.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node& target) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                [](const Running& r) { return !r.retired; }));
}

void ActionManager::pauseTarget(const Node& target) {
  if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node& target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float frameTime) {
  const float dt = usableFrameTime(frameTime);
  ++updating_;
  // Entries and actions are only marked during the walk and swept afterwards, so whatever a
  // callback does, the entry and the action being stepped stay in place.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (!entry.retired && !entry.paused) updateEntry(entry, dt);
  }
  --updating_;
  if (updating_ == 0 && needsSweep_) sweep();
}

void ActionManager::updateEntry(Entry& entry, float dt) {
  for (std::size_t k = 0; k < entry.actions.size(); ++k) {
    if (entry.retired || entry.paused) return;
    if (entry.actions[k].retired || entry.actions[k].fresh) continue;
    Action* action = entry.actions[k].action.get();
    action->step(dt);
    // Index again: the step may have added actions and moved the vector.
    if (action->isDone()) retire(entry.actions[k], true);
  }
}

void ActionManager::sweep() {
  needsSweep_ = false;
  // Retired actions are destroyed last, after the lists are consistent again, in case a
  // destructor (a captured object) calls back into this manager.
  std::vector<std::unique_ptr<Action>> graveyard;
  std::vector<std::unique_ptr<Entry>> goneEntries;
  for (auto& entry : entries_) {
    for (Running& running : entry->actions) {
      if (running.retired) graveyard.push_back(std::move(running.action));
      running.fresh = false;
    }
    std::erase_if(entry->actions, [](const Running& r) { return r.retired; });
  }
  for (auto& entry : entries_) {
    if (!entry->retired && !entry->actions.empty()) continue;
    if (!entry->retired) byTarget_.erase(entry->target);
    goneEntries.push_back(std::move(entry));
  }
  std::erase(entries_, nullptr);
}

}  // namespace engine
