// Node's actions and schedules, forwarded to the director's ActionManager and Scheduler.
#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

ActionManager& actions() { return Director::instance().actionManager(); }
Scheduler& scheduler() { return Director::instance().scheduler(); }

}  // namespace

Action& Node::runAction(std::unique_ptr<Action> action) {
  // An action given to a node outside the running tree starts paused; applyPauseState lets it go
  // when the node enters.
  return actions().addAction(std::move(action), *this, paused_ || !running_);
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(*this); }

void Node::stopActionByTag(int tag) { actions().removeActionsByTag(tag, *this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, *this); }

std::size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActions(*this); }

void Node::scheduleUpdate() {
  // The callback holds a bare this, which is sound only because the destructor unschedules
  // everything for this node. The node's address is also the key under which the scheduler finds
  // it.
  scheduler().scheduleUpdate(
      this, 0, [this](float dt) { update(dt); }, paused_ || !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key,
                    int repeat, float delay) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay,
                       paused_ || !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  scheduler().scheduleOnce(std::move(callback), this, key, delay, paused_ || !running_);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::unscheduleAll() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
  // Kept apart from running_, so a paused node that leaves the tree and enters again stays paused.
  paused_ = true;
  applyPauseState();
}

void Node::resume() {
  paused_ = false;
  applyPauseState();
}

// The one place that turns both flags into the state of existing schedules and actions: they run
// only if the node is running and not paused. Call it after changing either flag.
void Node::applyPauseState() {
  if (paused_ || !running_) {
    scheduler().pauseTarget(this);
    actions().pauseTarget(*this);
  } else {
    scheduler().resumeTarget(this);
    actions().resumeTarget(*this);
  }
}

// Called by the destructor, so that no callback or action is left pointing at a dead node.
void Node::releaseActionsAndSchedules() {
  actions().forgetTarget(*this);
  scheduler().unscheduleAllForTarget(this);
}

}  // namespace engine
