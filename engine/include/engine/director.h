#pragma once

#include "engine/action_manager.h"
#include "engine/application.h"
#include "engine/backend.h"
#include "engine/event_dispatcher.h"
#include "engine/frame_stats.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Runs one scene at a time and drives the frame. Main thread only.
///
/// One frame (`stepFrame`), in this order:
///   1. run the work posted to the main thread (MainThreadQueue);
///   2. put a scene requested without a fade in place (the old one exits and goes);
///   3. hand out the backend's input: touches (ignored during a fade or in the background),
///      background / foreground to the Application, quit to `end()`;
///   4. unless animation is stopped: advance a running fade, run the actions, then the scheduler,
///      draw the running scene, the fade's black veil and the overlay between begin/endFrame;
///   5. destroy the nodes removed during the frame;
///   6. call the frame-end observers.
class Director {
 public:
  static Director& instance();

  // --- Platform. ---------------------------------------------------------------------------
  void setBackend(Backend* backend);
  Backend* backend() const { return backend_; }
  /// The backend's renderer, or null without a backend.
  Renderer* renderer() const;
  void setApplication(Application* application) { application_ = application; }
  Application* application() const { return application_; }
  /// Design points of the whole screen; also told to the backend. Zero until set.
  void setDesignSize(Size size);
  Size designSize() const { return designSize_; }
  /// Seconds between frames of the main loop (default 1/60).
  void setAnimationInterval(double seconds);
  double animationInterval() const { return interval_; }

  // --- Scenes. -----------------------------------------------------------------------------
  /// Starts the first scene at once; with a scene already running, replaces it.
  void runWithScene(std::unique_ptr<Scene> scene);
  /// Without a fade, the new scene takes over at the start of the next frame. With a fade,
  /// the screen darkens to black over half the time, the scenes change, and it brightens over
  /// the other half; touches are ignored until it ends. The old scene gets onExit and is
  /// destroyed, the new one gets onEnter. A request during a fade's dark half takes the place
  /// of the scene coming in; one during the bright half follows when the fade ends.
  void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
  Scene* runningScene() const { return running_.get(); }
  /// A node that outlives scene changes, drawn over the running scene and its fade and
  /// touched before it (placeholders of the host's ads, for instance). Always running.
  Node& overlay();
  /// True while a fade runs or a scene change waits for the next frame.
  bool isTransitioning() const;
  /// For a program's first screen, whose pictures nothing could have readied: the next
  /// frames, at most `maxFrames` of them, show black rather than wait for pictures or text
  /// still on their way, and the scene shows from the first frame it can be drawn whole.
  void openOnBlack(int maxFrames) { openingFramesLeft_ = std::max(0, maxFrames); }
  /// True until the opening's scene has been drawn whole or its frames have run out.
  bool isOpeningOnBlack() const { return openingFramesLeft_ > 0; }

  // --- Frames. -----------------------------------------------------------------------------
  /// One frame of `dt` seconds.
  void stepFrame(float dt);
  /// Frames with real time and the backend's pacing until `end()`; then the scene goes.
  void runMainLoop();
  /// While stopped, frames neither update nor draw (the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  /// Asks the main loop to finish after the current frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }
  uint64_t frameCount() const { return frames_; }
  /// Each animated frame's wall time goes to `stats` (null: none is taken, at no cost).
  void setFrameStats(FrameStats* stats) { frameStats_ = stats; }
  FrameStats* frameStats() const { return frameStats_; }
  /// Called at the end of every frame, in order of registration; returns an id for removal.
  uint64_t addFrameEndObserver(std::function<void()> observer);
  void removeFrameEndObserver(uint64_t id);

  TouchDispatcher& touchDispatcher() { return touches_; }
  EventDispatcher& eventDispatcher() { return events_; }
  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actions_; }

  /// Destroys every scene and the overlay's children, forgets listeners, observers, the
  /// application and pending work of the frame; keeps the backend, design size and frame
  /// statistics. For tests and the harness.
  void reset();

 private:
  struct Fade {
    std::unique_ptr<Scene> incoming;
    float duration = 0;
    float elapsed = 0;
    bool swapped = false;
  };

  Director() = default;
  void dispatchInput();
  void handleLifecycle(InputEvent::Kind kind);
  void applyPendingScene();
  void startFade(std::unique_ptr<Scene> scene, float seconds);
  void advanceFade(float dt);
  void swapScenes(std::unique_ptr<Scene> incoming);
  class FrameLaps;
  void drawFrame(FrameLaps& laps);
  void recordFrame(FrameTiming& timing);
  void drawVeil(Renderer& renderer);
  void fillBlack(Renderer& renderer, float darkness);
  /// 0 (clear) to 1 (black) while a fade runs.
  float veilDarkness() const;
  void notifyFrameEnd();
  void purgeScenes();

  Backend* backend_ = nullptr;
  Application* application_ = nullptr;
  Size designSize_;
  double interval_ = 1.0 / 60.0;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> pending_;  ///< waits for the next frame (no fade)
  std::unique_ptr<Fade> fade_;
  std::unique_ptr<Scene> queued_;  ///< follows the running fade
  std::unique_ptr<Node> overlay_;
  float queuedFade_ = 0;
  int openingFramesLeft_ = 0;
  bool animating_ = true;
  bool ended_ = false;
  uint64_t frames_ = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> frameEndObservers_;
  uint64_t nextObserverId_ = 1;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  EventDispatcher events_;
  std::vector<InputEvent> inputBuffer_;
  FrameStats* frameStats_ = nullptr;
};

}  // namespace engine
