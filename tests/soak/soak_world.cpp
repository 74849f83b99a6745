/*
 * Runs one harness session frame by frame and offers the taps, swipes and dialog handling a
 * simulated player needs. Touches, idling and background changes end in `frame()`, which moves the
 * virtual clock, steps the director and then waits for HTTP requests to finish. `open()` must
 * succeed before `launch()`, and `launch()` adds the observer that splits each frame's wall time
 * into updating and committing. Lookups read the director's running scene afresh on every call, so
 * the node pointers they return shouldn't be kept across frames.
 */
#include "soak_world.h"

#include "dialogs/dialog_overlay.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/scene.h"
#include "node_finder.h"
#include "screen_kit/screen_scene.h"
#include "session.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <unistd.h>

namespace {

using Kind = engine::InputEvent::Kind;

constexpr double kBannerWait = 0.5;
// Seconds of the virtual clock, like the wait above: about a hundred idle frames, however quickly
// they run.
constexpr double kTransitionLimit = 10;

engine::Director& director() { return engine::Director::instance(); }

// Buttons come in drawing order, which decides which one `dismissTop()` takes as the first.
std::vector<engine::ImageButton*> buttonsOf(DialogOverlay& overlay) {
  std::vector<engine::ImageButton*> buttons;
  for (engine::Node* node : harness::drawingOrder(overlay)) {
    if (auto* button = dynamic_cast<engine::ImageButton*>(node)) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

std::unique_ptr<SoakWorld> SoakWorld::open(const std::filesystem::path& parent, std::string& why,
                                           bool records) {
  static int opened = 0;
  std::unique_ptr<SoakWorld> world(new SoakWorld);
  // Process id and counter together keep worlds apart, both between parallel test processes and
  // within one.
  world->dataFolder_ =
      parent / ("fryer_soak_" + std::to_string(::getpid()) + "_" + std::to_string(++opened));
  std::error_code error;
  // A process id can come round again, so a folder left under the same name is emptied first: the
  // game must start on an empty store.
  std::filesystem::remove_all(world->dataFolder_, error);
  harness::Session::Options options;
  options.dataFolder = world->dataFolder_;
  options.records = records;
  world->session_ = harness::Session::open(options, why);
  if (!world->session_) return nullptr;
  world->session_->backend().setDrawing(false);
  return world;
}

bool SoakWorld::launch(std::string& why) {
  // Registered before the game's own, so it marks the moment the frame's commit begins.
  director().addFrameEndObserver([this] {
    frameEnding_ = std::chrono::steady_clock::now();
    pendingAtEnd_ = engine::KvStore::shared().hasPending();
  });
  const harness::Outcome launched = session_->launch();
  why = launched.why;
  return launched.isHeld();
}

SoakWorld::~SoakWorld() {
  // The session goes first because its store and host files lie in the folder removed next.
  session_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

std::filesystem::path SoakWorld::memoryFolder() {
  std::error_code error;
  const std::filesystem::path shared = "/dev/shm";
  // The directory may exist without being writable, so both are checked; the error code turns a
  // failed lookup into the fallback instead of an exception.
  if (std::filesystem::is_directory(shared, error) && ::access(shared.c_str(), W_OK) == 0) {
    return shared;
  }
  return std::filesystem::temp_directory_path();
}

void SoakWorld::frame(double seconds) {
  using std::chrono::duration;
  session_->clock().advance(seconds);
  const Instant start = std::chrono::steady_clock::now();
  // The frame-end observer overwrites this during `stepFrame()`. Should it not run, updating
  // counts as zero and the whole step as committing.
  frameEnding_ = start;
  director().stepFrame(float(seconds));
  const Instant stepped = std::chrono::steady_clock::now();
  settle();
  spent_.answering += duration<double>(std::chrono::steady_clock::now() - stepped).count();
  spent_.updating += duration<double>(frameEnding_ - start).count();
  spent_.committing += duration<double>(stepped - frameEnding_).count();
  spent_.committingFrames += pendingAtEnd_;
  ++spent_.frames;
}

void SoakWorld::settle() {
  engine::HttpClient& http = engine::HttpClient::instance();
  if (http.requestsInFlight() == 0) return;
  // This limit is wall time, since the virtual clock stands still here. When it runs out the frame
  // simply returns with requests still in flight.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (http.requestsInFlight() > 0 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
}

void SoakWorld::idle(double seconds) {
  // The last frame takes the remainder: 0.25 s runs as 0.1, 0.1 and 0.05. The 1e-9 threshold
  // absorbs rounding, as ten subtractions of 0.1 from 1.0 leave about 1e-16, which would otherwise
  // cost an extra frame.
  for (double left = seconds; left > 1e-9; left -= kIdleFrame) frame(std::min(left, kIdleFrame));
}

void SoakWorld::advanceClock(double seconds) { session_->clock().advance(seconds); }

double SoakWorld::deviceNow() const { return session_->clock().now(); }

void SoakWorld::tap(engine::Vec2 at) {
  auto& input = session_->backend();
  input.inject({Kind::TouchBegan, harness::Session::kTouchId, at});
  // Press and release fall in separate frames, so the game sees the finger down for one whole
  // step.
  frame();
  input.inject({Kind::TouchEnded, harness::Session::kTouchId, at});
  frame();
}

void SoakWorld::swipe(const std::vector<engine::Vec2>& path) {
  if (path.empty()) return;
  auto& input = session_->backend();
  input.inject({Kind::TouchBegan, harness::Session::kTouchId, path.front()});
  frame();
  for (std::size_t i = 1; i < path.size(); ++i) {
    const engine::Vec2 from = path[i - 1];
    const engine::Vec2 to = path[i];
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A 200-point leg gives ceil(2.5) = 3 moves of about 67 points. Two equal points still give
    // one move.
    const int steps = std::max(1, int(std::ceil(length / kSwipeStep)));
    for (int step = 1; step <= steps; ++step) {
      input.inject({Kind::TouchMoved, harness::Session::kTouchId,
                    from + (to - from) * (float(step) / float(steps))});
      frame();
    }
  }
  input.inject({Kind::TouchEnded, harness::Session::kTouchId, path.back()});
  frame();
}

void SoakWorld::sendToBackground() {
  session_->backend().inject({Kind::EnterBackground, 0, {}});
  frame();
}

void SoakWorld::bringToForeground() {
  session_->backend().inject({Kind::EnterForeground, 0, {}});
  frame();
}

std::string SoakWorld::screen() {
  for (double waited = 0; director().isTransitioning() && waited < kTransitionLimit;
       waited += kIdleFrame) {
    frame(kIdleFrame);
  }
  engine::Scene* scene = director().runningScene();
  return scene != nullptr && !director().isTransitioning() ? scene->className() : "";
}

engine::Node* SoakWorld::find(const std::string& name) const {
  engine::Scene* scene = director().runningScene();
  return scene != nullptr ? scene->findByName(name) : nullptr;
}

engine::Node* SoakWorld::screenNode() const {
  auto* scene = dynamic_cast<ScreenScene*>(director().runningScene());
  return scene != nullptr ? &scene->screen() : nullptr;
}

bool SoakWorld::tapNode(const std::string& name) {
  engine::Node* node = find(name);
  if (node == nullptr) return false;
  tap(harness::centreOf(*node));
  return true;
}

std::vector<DialogOverlay*> SoakWorld::openDialogs() const {
  std::vector<DialogOverlay*> open;
  engine::Scene* scene = director().runningScene();
  if (scene == nullptr) return open;
  for (engine::Node* node : harness::drawingOrder(*scene)) {
    auto* overlay = dynamic_cast<DialogOverlay*>(node);
    // Being open isn't enough: the overlay must also be running in the scene to count.
    if (overlay != nullptr && overlay->isOpen() && overlay->isRunning()) open.push_back(overlay);
  }
  return open;
}

void SoakWorld::dismissDialogs(std::vector<std::string>& pressed) {
  // A banner's wait uses up a round too, so a notice that never closes ends the loop after
  // `kDismissLimit` rounds.
  for (int round = 0; round < kDismissLimit && dismissTop(pressed); ++round) {
  }
}

bool SoakWorld::dismissTop(std::vector<std::string>& pressed) {
  const std::vector<DialogOverlay*> open = openDialogs();
  if (open.empty()) return false;
  DialogOverlay& top = *open.back();
  const std::vector<engine::ImageButton*> buttons = buttonsOf(top);
  if (buttons.empty()) {
    idle(kBannerWait);
    return true;
  }
  // Recorded before the tap, whose frames may close the dialog and leave `top` dangling.
  pressed.push_back(top.name());
  tap(harness::centreOf(*buttons.front()));
  return true;
}
