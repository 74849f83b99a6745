#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Time-driven callbacks for targets (any object, named by its address). One instance is
/// owned by the Director; tests may create their own and drive `update` by hand.
///
/// Order inside one `update(dt)` (fixed):
///   1. per-frame updates, by priority (lower first), equal priorities in order of scheduling;
///   2. timed callbacks (`schedule`, `scheduleOnce`), in order of scheduling; rescheduling a
///      key moves it to the end.
/// Anything scheduled during an update first runs on the next update and counts its time from
/// there. Unscheduling (by key, by target, or everything) works at any moment, also from
/// inside the running callback: the callback object lives until it returns and is not called
/// again.
///
/// Timing: a timed callback with `interval` I and `delay` D is first due D seconds after it
/// was scheduled when D > 0, else I seconds after; then every I seconds. Time owed past a due
/// moment carries over to the next one, so the calls never drift from the frame clock; a frame
/// longer than I makes up the missed calls within that frame (at most kMaxCatchUpRuns, the
/// rest of a stall is dropped so it cannot freeze the game). Frame time within
/// kFrameTimeTolerance of a due moment reaches it. I = 0 means once every frame.
///
/// The float passed to a timed callback is the time it stands for: D for a first call after a
/// delay, else I; every-frame calls (I = 0, and per-frame updates) get the frame's dt.
///
/// Pausing a target stops its clock: paused callbacks neither run nor accumulate time. Pause
/// applies to what the target has scheduled; to schedule something already paused pass
/// `paused = true` (a Node passes its own pause state).
class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr int kRepeatForever = -1;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- Per-frame updates: one per target. -------------------------------------------------
  /// Calls `callback(dt)` every update. Scheduling again replaces the callback and priority.
  void scheduleUpdate(const void* target, int priority, Callback callback, bool paused = false);
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  // --- Timed callbacks: keyed by (target, key). -------------------------------------------
  /// Calls `callback` every `interval` seconds, `repeat` more times after the first
  /// (kRepeatForever: until unscheduled). A live key is rescheduled with the new settings and
  /// its time starts again from zero.
  void schedule(Callback callback, const void* target, const std::string& key, float interval,
                int repeat = kRepeatForever, float delay = 0, bool paused = false);
  /// One call `delay` seconds from now (0: on the next update).
  void scheduleOnce(Callback callback, const void* target, const std::string& key, float delay,
                    bool paused = false);
  void unschedule(const void* target, const std::string& key);
  bool isScheduled(const void* target, const std::string& key) const;

  // --- Whole targets. ---------------------------------------------------------------------
  /// Removes the target's per-frame update and all its timed callbacks.
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);

  /// Advances every clock by `dt` seconds and runs what is due, in the order above. A step
  /// that is negative or not finite counts as 0.
  void update(float dt);

 private:
  struct UpdateEntry;
  struct Timer;
  using TimerKey = std::pair<std::uintptr_t, std::string>;

  void addTimer(std::unique_ptr<Timer> timer);
  void cancel(Timer& timer);
  void runUpdates(float dt);
  void runTimers(float dt);
  void runTimer(Timer& timer, float dt);
  void fire(Timer& timer, float dt);
  void purge();

  std::vector<std::unique_ptr<UpdateEntry>> updates_;  ///< by (priority, arrival)
  std::map<std::uintptr_t, UpdateEntry*> liveUpdates_;
  std::vector<std::unique_ptr<Timer>> timers_;  ///< in order of scheduling
  std::map<TimerKey, Timer*> liveTimers_;
  std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;  ///< added during an update
  std::vector<std::unique_ptr<Timer>> pendingTimers_;
  int updating_ = 0;
  bool needsPurge_ = false;
};

}  // namespace engine
