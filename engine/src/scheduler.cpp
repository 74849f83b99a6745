/*
 * Runs per-frame updates and timed callbacks, and lets callbacks add or cancel entries while a
 * frame is under way. The vectors own the entries and the live maps point into them for lookup.
 * Cancelling only marks an entry and takes it off its map, and new entries wait in the pending
 * lists; purge settles both once no update is running. Within a frame, updates run by rising
 * priority and timers follow.
 */
#include "engine/scheduler.h"

#include "engine/frame_time.h"

#include <algorithm>

namespace engine {

namespace {

// The address serves only as an ordered key and is not followed, so a target of any type will do.
std::uintptr_t idOf(const void* target) { return reinterpret_cast<std::uintptr_t>(target); }

/// Moves the cancelled items of `items` to `gone` and closes the gaps.
template <class T>
void moveCancelled(std::vector<std::unique_ptr<T>>& items, std::vector<std::unique_ptr<T>>& gone) {
  for (auto& item : items) {
    // Moving an item out leaves a null behind, which the erase below then drops.
    if (item->cancelled) gone.push_back(std::move(item));
  }
  std::erase(items, nullptr);
}

}  // namespace

struct Scheduler::UpdateEntry {
  std::uintptr_t target = 0;
  int priority = 0;
  Callback callback;
  bool paused = false;
  bool cancelled = false;
};

struct Scheduler::Timer {
  std::uintptr_t target = 0;
  std::string key;
  Callback callback;
  double interval = 0;
  double untilDue = 0;  ///< seconds left before the next call; <= 0 when due
  float delay = 0;
  int callsLeft = kRepeatForever;  ///< kRepeatForever or the calls still to make
  bool firstCallMade = false;
  bool paused = false;
  bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// --- Per-frame updates. ------------------------------------------------------------------

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback, bool paused) {
  // A target has at most one update, so a new one replaces the old.
  unscheduleUpdate(target);
  auto entry = std::make_unique<UpdateEntry>();
  entry->target = idOf(target);
  entry->priority = priority;
  entry->callback = std::move(callback);
  entry->paused = paused;
  // The pointer stays valid while the entry moves between lists, since only its unique_ptr moves.
  liveUpdates_[entry->target] = entry.get();
  // An insertion now would shift entries under runUpdates, so the new one waits and first runs in
  // the next frame.
  if (updating_ > 0) {
    pendingUpdates_.push_back(std::move(entry));
    return;
  }
  // Lower priorities come first, and equal ones keep the order in which they were scheduled.
  auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                             [](int p, const auto& e) { return p < e->priority; });
  updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  auto found = liveUpdates_.find(idOf(target));
  if (found == liveUpdates_.end()) return;
  found->second->cancelled = true;
  liveUpdates_.erase(found);
  needsPurge_ = true;
  if (updating_ == 0) purge();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  return liveUpdates_.contains(idOf(target));
}

// --- Timed callbacks. --------------------------------------------------------------------

void Scheduler::schedule(Callback callback, const void* target, const std::string& key,
                         float interval, int repeat, float delay, bool paused) {
  auto timer = std::make_unique<Timer>();
  timer->target = idOf(target);
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  // A delay takes the place of the first interval: with interval 2 and delay 5 the calls fall at
  // 5, 7 and 9 seconds.
  timer->untilDue = timer->delay > 0 ? timer->delay : timer->interval;
  // repeat counts the calls after the first, so 2 means three calls.
  timer->callsLeft = repeat < 0 ? kRepeatForever : repeat + 1;
  timer->paused = paused;
  addTimer(std::move(timer));
}

void Scheduler::scheduleOnce(Callback callback, const void* target, const std::string& key,
                             float delay, bool paused) {
  schedule(std::move(callback), target, key, 0, 0, delay, paused);
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer) {
  TimerKey key{timer->target, timer->key};
  // The old timer is cancelled before the new one is registered, because cancel erases by key and
  // would otherwise remove the new entry.
  if (auto live = liveTimers_.find(key); live != liveTimers_.end()) cancel(*live->second);
  liveTimers_[key] = timer.get();
  (updating_ > 0 ? pendingTimers_ : timers_).push_back(std::move(timer));
  if (updating_ == 0 && needsPurge_) purge();
}

// Only marks the timer, so a callback can cancel its own timer while it runs. Callers see to the
// purge.
void Scheduler::cancel(Timer& timer) {
  if (timer.cancelled) return;
  timer.cancelled = true;
  liveTimers_.erase(TimerKey{timer.target, timer.key});
  needsPurge_ = true;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  auto live = liveTimers_.find(TimerKey{idOf(target), key});
  if (live == liveTimers_.end()) return;
  cancel(*live->second);
  if (updating_ == 0) purge();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
  return liveTimers_.contains(TimerKey{idOf(target), key});
}

// --- Whole targets. ----------------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(const void* target) {
  const std::uintptr_t id = idOf(target);
  if (auto update = liveUpdates_.find(id); update != liveUpdates_.end()) {
    update->second->cancelled = true;
    liveUpdates_.erase(update);
    needsPurge_ = true;
  }
  // Keys of one target sit together in the ordered map, starting at the empty key.
  auto it = liveTimers_.lower_bound(TimerKey{id, std::string()});
  while (it != liveTimers_.end() && it->first.first == id) {
    Timer& timer = *it->second;
    // Stepped on first, since cancel erases the map entry the iterator stood on.
    ++it;
    cancel(timer);
  }
  if (updating_ == 0 && needsPurge_) purge();
}

void Scheduler::unscheduleAll() {
  for (auto& [id, entry] : liveUpdates_) entry->cancelled = true;
  liveUpdates_.clear();
  while (!liveTimers_.empty()) cancel(*liveTimers_.begin()->second);
  needsPurge_ = true;
  if (updating_ == 0) purge();
}

// Reaches only entries that exist now, pending ones included; later ones take the paused argument
// they are scheduled with.
void Scheduler::pauseTarget(const void* target) {
  const std::uintptr_t id = idOf(target);
  if (auto update = liveUpdates_.find(id); update != liveUpdates_.end()) {
    update->second->paused = true;
  }
  for (auto it = liveTimers_.lower_bound(TimerKey{id, std::string()});
       it != liveTimers_.end() && it->first.first == id; ++it) {
    it->second->paused = true;
  }
}

void Scheduler::resumeTarget(const void* target) {
  const std::uintptr_t id = idOf(target);
  if (auto update = liveUpdates_.find(id); update != liveUpdates_.end()) {
    update->second->paused = false;
  }
  for (auto it = liveTimers_.lower_bound(TimerKey{id, std::string()});
       it != liveTimers_.end() && it->first.first == id; ++it) {
    it->second->paused = false;
  }
}

// --- The frame. --------------------------------------------------------------------------

void Scheduler::update(float frameTime) {
  const float dt = usableFrameTime(frameTime);
  // A count, not a flag, so that an update called from within a callback does not purge the lists
  // the outer one is still walking.
  ++updating_;
  runUpdates(dt);
  runTimers(dt);
  --updating_;
  if (updating_ == 0) purge();
}

void Scheduler::runUpdates(float dt) {
  // Indexes, not iterators: nothing is erased or inserted here until the purge, so the entry
  // (and the callback being run) stays where it is even if the callback unschedules it.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    UpdateEntry& entry = *updates_[i];
    if (!entry.cancelled && !entry.paused) entry.callback(dt);
  }
}

void Scheduler::runTimers(float dt) {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    // Paused timers do not count down, so they resume with the time they had left.
    if (!timer.cancelled && !timer.paused) runTimer(timer, dt);
  }
}

void Scheduler::runTimer(Timer& timer, float dt) {
  timer.untilDue -= dt;
  // A timer due within the tolerance fires now, so a rounding error does not put it off for a
  // whole frame.
  if (timer.untilDue > kFrameTimeTolerance) return;
  if (timer.interval <= 0) {
    // Every-frame timers: at most one call a frame, and no debt builds up.
    timer.untilDue = 0;
    fire(timer, dt);
    return;
  }
  // Makes up for missed calls. Leaving the tolerance aside, an interval of 0.1 with 0.1 left and a
  // frame of 0.35 goes to -0.25 and fires three times, ending with 0.05 left.
  for (int calls = 0; timer.untilDue <= kFrameTimeTolerance; ++calls) {
    // Checked on every round, since the callback may have cancelled or paused this timer.
    if (timer.cancelled || timer.paused) return;
    if (calls == kMaxCatchUpRuns) {
      // After a long stall the remaining debt is dropped, so catching up cannot swamp the frame.
      timer.untilDue = timer.interval;
      return;
    }
    // Added to the remainder, not set afresh, so lateness is carried over and the average rate
    // holds.
    timer.untilDue += timer.interval;
    fire(timer, dt);
  }
}

void Scheduler::fire(Timer& timer, float dt) {
  // Callbacks get the nominal interval, not the measured time; every-frame timers get the frame
  // time, and the first call after a delay gets the delay.
  float argument = timer.interval > 0 ? static_cast<float>(timer.interval) : dt;
  if (!timer.firstCallMade && timer.delay > 0) argument = timer.delay;
  timer.firstCallMade = true;
  // Cancelled before the call, so the callback may schedule the same key afresh.
  if (timer.callsLeft != kRepeatForever && --timer.callsLeft == 0) cancel(timer);
  // The timer may be cancelled by now but is still alive, as purging waits for the end of the
  // update.
  timer.callback(argument);
}

// Must run only while no update is in progress, because it erases from and inserts into the lists
// being walked.
void Scheduler::purge() {
  // Callbacks are destroyed last, once the lists are whole again, in case a captured object's
  // destructor calls back into the scheduler.
  std::vector<std::unique_ptr<UpdateEntry>> goneUpdates;
  std::vector<std::unique_ptr<Timer>> goneTimers;
  if (needsPurge_) {
    moveCancelled(updates_, goneUpdates);
    moveCancelled(timers_, goneTimers);
    needsPurge_ = false;
  }
  for (auto& entry : pendingUpdates_) {
    // An entry can be scheduled and cancelled within the same frame, and then never joins the main
    // list.
    if (entry->cancelled) {
      goneUpdates.push_back(std::move(entry));
      continue;
    }
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                               [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(at, std::move(entry));
  }
  pendingUpdates_.clear();
  for (auto& timer : pendingTimers_) {
    (timer->cancelled ? goneTimers : timers_).push_back(std::move(timer));
  }
  pendingTimers_.clear();
}

}  // namespace engine
