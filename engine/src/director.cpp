/*
 * Drives the engine frame by frame: each step drains main-thread tasks, puts in a waiting scene,
 * handles input, then advances fades, actions and timers and draws. A scene change is never made
 * in the middle of an update: it waits for the next frame or for the dark middle of a fade. Scenes
 * are owned through one of four places (running, pending, fading in, queued behind a fade), and a
 * scene moves between them rather than being shared. The main loop repeats the step until the end
 * is requested, then releases the scenes.
 */
#include "engine/director.h"

#include "engine/main_thread_queue.h"
#include "engine/renderer.h"
#include "engine/text_entry.h"
#include "engine/tree_walk_scope.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// Longest step the main loop passes on, so a stall (a debugger, a slow disk) does not make
// every timer fire at once.
constexpr double kMaxLoopStep = 0.25;
// Float steps may sum to a hair below a due moment; see frame_time.h for the same allowance.
constexpr float kFadeTolerance = 1e-6f;
/// A veil this dark hides what is under it well enough to draw it without its late pictures.
constexpr float kHidingDarkness = 0.5f;

}  // namespace

// Splits a frame's wall time into its parts; reads no clock unless frames are being timed.
class Director::FrameLaps {
 public:
  explicit FrameLaps(bool timing) : timing_(timing) {
    if (timing_) last_ = std::chrono::steady_clock::now();
  }
  bool on() const { return timing_; }
  /// Adds the time since the last lap to `part`.
  void lap(double& part) {
    if (!timing_) return;
    const auto now = std::chrono::steady_clock::now();
    part += std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
  }
  FrameTiming parts;

 private:
  bool timing_;
  std::chrono::steady_clock::time_point last_;
};

Director& Director::instance() {
  // Never destroyed: scenes hold game objects whose destructors may need other singletons
  // that static teardown has already taken.
  static Director* director = new Director;
  return *director;
}

// --- Platform -------------------------------------------------------------------------------

void Director::setBackend(Backend* backend) {
  backend_ = backend;
  // A design size set before there was a backend is handed over now; a width of 0 means none was
  // set yet.
  if (backend_ != nullptr && designSize_.width > 0) backend_->setDesignSize(designSize_);
}

Renderer* Director::renderer() const {
  return backend_ != nullptr ? &backend_->renderer() : nullptr;
}

void Director::setDesignSize(Size size) {
  designSize_ = size;
  if (overlay_) overlay_->setContentSize(size);
  if (backend_ != nullptr) backend_->setDesignSize(size);
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) interval_ = seconds;
}

// --- Scenes ---------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  // Only when nothing runs, fades or waits does the scene enter at once. Otherwise it takes the
  // same path as any replacement, so a running scene is not torn down while its own code is on the
  // stack.
  if (running_ || fade_ || pending_) {
    replaceScene(std::move(scene), 0);
    return;
  }
  swapScenes(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
  if (!scene) return;
  if (fade_) {
    // Before the midpoint the incoming scene has not been shown, so it is simply exchanged and the
    // fade keeps its original duration. After the midpoint the request waits for the fade to end,
    // and a later request overwrites an earlier one.
    if (!fade_->swapped) {
      fade_->incoming = std::move(scene);
    } else {
      queued_ = std::move(scene);
      queuedFade_ = fadeSeconds;
    }
    return;
  }
  if (fadeSeconds > 0) {
    // A fade takes precedence over a scene still waiting for a plain swap; otherwise the waiting
    // one would flash in at the next frame.
    pending_.reset();
    startFade(std::move(scene), fadeSeconds);
  } else {
    pending_ = std::move(scene);
  }
}

Node& Director::overlay() {
  if (!overlay_) {
    overlay_ = Node::create();
    overlay_->setContentSize(designSize_);
    overlay_->onEnter();
  }
  return *overlay_;
}

bool Director::isTransitioning() const { return fade_ != nullptr || pending_ != nullptr; }

void Director::startFade(std::unique_ptr<Scene> scene, float seconds) {
  // Touch events are dropped while a fade runs, so a touch in progress would never see its end
  // unless it is cancelled here.
  touches_.cancelAll();
  fade_ = std::make_unique<Fade>();
  fade_->incoming = std::move(scene);
  fade_->duration = seconds;
}

void Director::advanceFade(float dt) {
  fade_->elapsed += dt;
  // The swap happens once, at half the duration, when the veil is fully dark: a fade of 1 second
  // swaps at 0.5. A step longer than what is left both swaps and finishes in this one call.
  if (!fade_->swapped && fade_->elapsed + kFadeTolerance >= fade_->duration / 2) {
    fade_->swapped = true;
    swapScenes(std::move(fade_->incoming));
  }
  if (fade_->elapsed + kFadeTolerance < fade_->duration) return;
  fade_.reset();
  if (queued_) {
    float seconds = queuedFade_;
    // The finished fade is already gone, so this call starts the queued change instead of queueing
    // it again. With a fade of 0 the scene becomes pending and enters on the next frame.
    replaceScene(std::move(queued_), seconds);
  }
}

void Director::applyPendingScene() {
  if (pending_) swapScenes(std::move(pending_));
}

void Director::swapScenes(std::unique_ptr<Scene> incoming) {
  TreeWalkScope scope;
  // Moving the scene out leaves running_ null, so code called from the old scene's exit finds no
  // running scene. The old one exits before the new one enters.
  std::unique_ptr<Scene> outgoing = std::move(running_);
  if (outgoing && outgoing->isRunning()) outgoing->onExit();
  running_ = std::move(incoming);
  if (running_) running_->onEnter();
  TreeWalkScope::dispose(std::move(outgoing));
}

// --- Frames ---------------------------------------------------------------------------------

void Director::stepFrame(float dt) {
  FrameLaps laps(frameStats_ != nullptr);
  bool shown = false;
  {
    TreeWalkScope scope;
    ++frames_;
    // Tasks run before the pending scene is applied, so a plain replacement asked for by a task
    // shows in this same frame; one asked for by a timer waits for the next.
    MainThreadQueue::instance().drain();
    applyPendingScene();
    // Input is read even while animation is stopped, or the event that brings the game back to the
    // foreground would never arrive.
    dispatchInput();
    laps.lap(laps.parts.inputMs);
    if (animating_) {
      if (fade_) advanceFade(dt);
      actions_.update(dt);
      scheduler_.update(dt);
      laps.lap(laps.parts.updateMs);
      drawFrame(laps);
      shown = true;
    }
  }
  // Observers run after the tree walk scope has closed, on stopped frames too.
  notifyFrameEnd();
  laps.lap(laps.parts.finishMs);
  // Frames in the background show nothing; only those a player sees are counted.
  if (laps.on() && shown) recordFrame(laps.parts);
}

void Director::recordFrame(FrameTiming& timing) {
  timing.frame = frames_;
  timing.screen = running_ ? running_->className() : "none";
  frameStats_->record(timing);
}

void Director::dispatchInput() {
  if (backend_ == nullptr) return;
  inputBuffer_.clear();
  backend_->pollEvents(inputBuffer_);
  for (const InputEvent& event : inputBuffer_) {
    switch (event.kind) {
      case InputEvent::Kind::TouchBegan:
      case InputEvent::Kind::TouchMoved:
      case InputEvent::Kind::TouchEnded:
      case InputEvent::Kind::TouchCancelled:
      case InputEvent::Kind::Wheel:
        // The overlay is passed along with the running scene; either pointer may be null.
        if (!fade_ && animating_) touches_.handle(event, {running_.get(), overlay_.get()});
        break;

      case InputEvent::Kind::EnterBackground:
      case InputEvent::Kind::EnterForeground:
        handleLifecycle(event.kind);
        break;
      case InputEvent::Kind::Quit:
        // With no application to ask, a quit request ends the loop at once.
        if (application_ == nullptr || application_->applicationShouldQuit()) end();
        break;
      case InputEvent::Kind::TextTyped:
      case InputEvent::Kind::TextErased:
      case InputEvent::Kind::TextEntered:
        if (!fade_ && animating_) TextEntry::instance().deliver(event);
        break;
    }
  }
}

void Director::handleLifecycle(InputEvent::Kind kind) {
  if (kind == InputEvent::Kind::EnterBackground) {
    touches_.cancelAll();
    if (application_ != nullptr) {
      application_->applicationDidEnterBackground();
    } else {
      stopAnimation();
    }
  } else if (application_ != nullptr) {
    application_->applicationWillEnterForeground();
  } else {
    startAnimation();
  }
}

void Director::drawFrame(FrameLaps& laps) {
  if (backend_ == nullptr) return;
  Renderer& renderer = backend_->renderer();
  backend_->beginFrame();
  const bool opening = openingFramesLeft_ > 0;
  // Under a dark veil a picture still on its way is not waited for: it shows a few frames on.
  renderer.setFrameMostlyHidden(opening || (fade_ && veilDarkness() >= kHidingDarkness));
  if (running_) running_->visit(renderer, AffineTransform{});
  // While opening frames remain, a scene drawn with something left out is covered in black and
  // uses up one frame. The first complete frame sets the count to 0, so a count of 3 hides at most
  // three frames.
  const bool held = opening && renderer.leftSomethingOut();
  renderer.setFrameMostlyHidden(false);
  if (opening) openingFramesLeft_ = held ? openingFramesLeft_ - 1 : 0;
  if (held) fillBlack(renderer, 1);
  if (fade_) drawVeil(renderer);
  // The overlay is drawn after the black fill and the veil, so it stays visible when the scene is
  // fully dark.
  if (overlay_) overlay_->visit(renderer, AffineTransform{});
  laps.lap(laps.parts.drawMs);
  backend_->endFrame();
  laps.lap(laps.parts.presentMs);
}

float Director::veilDarkness() const {
  const float half = fade_->duration / 2;
  // Darkness rises to 1 at the midpoint and falls back to 0. For a 1 second fade, 0.25 gives 0.5,
  // 0.5 gives 1 and 0.75 gives 0.5. The clamp absorbs a swap made a hair early by the tolerance.
  const float darkness =
      fade_->swapped ? 1 - (fade_->elapsed - half) / half : fade_->elapsed / half;
  return std::clamp(darkness, 0.0f, 1.0f);
}

void Director::drawVeil(Renderer& renderer) { fillBlack(renderer, veilDarkness()); }

void Director::fillBlack(Renderer& renderer, float darkness) {
  renderer.fillRect(AffineTransform{}, designSize_,
                    {0, 0, 0, static_cast<uint8_t>(darkness * 255 + 0.5f)});
}

void Director::runMainLoop() {
  if (backend_ == nullptr) return;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!ended_) {
    const Clock::time_point now = Clock::now();
    // The step runs from one loop start to the next, so it includes the time spent waiting for the
    // frame.
    const double step = std::chrono::duration<double>(now - last).count();
    last = now;
    stepFrame(static_cast<float>(std::clamp(step, 0.0, kMaxLoopStep)));
    if (!ended_) backend_->waitForNextFrame(interval_);
  }
  purgeScenes();
}

uint64_t Director::addFrameEndObserver(std::function<void()> observer) {
  const uint64_t id = nextObserverId_++;
  frameEndObservers_.emplace_back(id, std::move(observer));
  return id;
}

void Director::removeFrameEndObserver(uint64_t id) {
  std::erase_if(frameEndObservers_, [id](const auto& entry) { return entry.first == id; });
}

void Director::notifyFrameEnd() {
  // An observer may add or remove observers: walk the ids present now, skip the removed.
  std::vector<uint64_t> ids;
  for (const auto& entry : frameEndObservers_) ids.push_back(entry.first);
  for (uint64_t id : ids) {
    auto it = std::find_if(frameEndObservers_.begin(), frameEndObservers_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == frameEndObservers_.end()) continue;
    // The function is copied because an observer that removes itself, or adds another, would
    // otherwise destroy or move the function while it runs.
    std::function<void()> observer = it->second;
    observer();
  }
}

void Director::purgeScenes() {
  TreeWalkScope scope;
  fade_.reset();
  pending_.reset();
  queued_.reset();
  // Leftover opening frames would otherwise black out whatever scene runs next.
  openingFramesLeft_ = 0;
  if (running_ && running_->isRunning()) running_->onExit();
  TreeWalkScope::dispose(std::move(running_));
  if (overlay_) overlay_->removeAllChildren();
}

// Returns to the starting state but keeps the backend, the design size and the observer id
// counter, so an id handed out earlier cannot remove an observer added later.
void Director::reset() {
  purgeScenes();
  touches_.clear();
  events_.clear();
  frameEndObservers_.clear();
  actions_.removeAll();
  scheduler_.unscheduleAll();
  application_ = nullptr;
  interval_ = 1.0 / 60.0;
  animating_ = true;
  ended_ = false;
  frames_ = 0;
  inputBuffer_.clear();
}

}  // namespace engine
