/*
 * Writes each act to the trail first and then performs it on the harness's session, so the trail
 * already holds the act under way if the game dies in it. Touches, waits and trips to the
 * background run through step(), which advances the clock and the director by a frame, waits for
 * HTTP answers, ends overlong hangs and counts the frames of a scene change. The direct clock,
 * host, store and server calls run no frame; the game meets their effect in later ones. The hung
 * paths tie the server calls to step(), telling it which requests not to wait for.
 */
#include "monkey_world.h"

#include "command_sets.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/purchase_service.h"
#include "engine/scene.h"
#include "server/maker_server.h"
#include "session.h"
#include "store_values.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

using Kind = engine::InputEvent::Kind;

constexpr float kFrameStep = static_cast<float>(harness::VirtualClock::kFrameStep);
/// A loopback answer takes milliseconds; this is reached only when something is badly wrong.
constexpr auto kSettleLimit = std::chrono::seconds(10);

engine::Director& director() { return engine::Director::instance(); }

// Whole design points, so the trail's lines replay the very same touches.
engine::Vec2 whole(engine::Vec2 at) { return {std::round(at.x), std::round(at.y)}; }

// Expects points already rounded by whole(), so that the text is exactly what is injected: (160.4,
// 79.6) is touched and written as 160 80.
std::string pointText(engine::Vec2 at) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f %.0f", at.x, at.y);
  return text;
}

// A word of the scenario language: quoted, with its quotes and backslashes escaped.
std::string quoted(const std::string& text) {
  // For example, a"b becomes "a\"b". Other characters, line breaks among them, pass unchanged.
  std::string word = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') word += '\\';
    word += c;
  }
  return word + "\"";
}

}  // namespace

std::unique_ptr<MonkeyWorld> MonkeyWorld::open(const std::filesystem::path& trailFile,
                                               std::string& why) {
  // A plain new, since std::make_unique cannot reach the private constructor.
  std::unique_ptr<MonkeyWorld> world(new MonkeyWorld);
  // Replaces the trail of an earlier run with the same name. Opening it before the session means
  // an unwritable trail is reported before anything else starts.
  world->trail_.open(trailFile, std::ios::trunc);
  if (!world->trail_) {
    why = "cannot write the trail " + trailFile.string();
    return nullptr;
  }
  world->session_ = harness::Session::open({}, why);
  if (!world->session_) return nullptr;
  world->session_->backend().setDrawing(false);
  world->commands_ = std::make_unique<harness::CommandTable>(harness::buildCommandTable());
  return world;
}

// Defined here because the header only declares Session and CommandTable, and deleting them
// through their unique_ptrs needs the complete types.
MonkeyWorld::~MonkeyWorld() = default;

// Flushed line by line, so a crash or a killed process does not lose moves still in the stream's
// buffer.
void MonkeyWorld::trail(const std::string& line) { trail_ << line << '\n' << std::flush; }

void MonkeyWorld::note(const std::string& text) { trail("# " + text); }

void MonkeyWorld::trailStoredValue(const std::string& key) {
  trail("expect store " + key + " " + quoted(harness::storedValueText(session_->store(), key)));
}

// --- The process ------------------------------------------------------------------------------

bool MonkeyWorld::launch(std::string& why) {
  trail("launch");
  const harness::Outcome launched = session_->launch();
  why = launched.why;
  return launched.isHeld();
}

bool MonkeyWorld::isRunning() const { return session_->isRunning(); }

// The counter and the background flag belong to the ended process; clearing them lets the next
// launch begin in the foreground with no scene change counted.
void MonkeyWorld::end(bool commitStore) {
  trail(commitStore ? "quit" : "kill");
  session_->endProcess(commitStore);
  transitionFrames_ = 0;
  inBackground_ = false;
}

// --- Frames -----------------------------------------------------------------------------------

void MonkeyWorld::step() {
  // Takes the request and clears it in one go, so one call of paintNextFrame() paints one frame.
  session_->backend().setDrawing(std::exchange(paintNext_, false));
  // The clock moves before the director, so code run in this frame reads the frame's own time.
  session_->clock().stepFrame();
  director().stepFrame(kFrameStep);
  // Waiting here, between frames, ties an answer to the frame after its request instead of to how
  // fast the machine happens to be.
  settle();
  mendLongHangs();
  // Background frames leave the count as it is, neither adding to it nor resetting it while the
  // change is still under way.
  if (!director().isTransitioning()) {
    transitionFrames_ = 0;
  } else if (!inBackground_) {
    ++transitionFrames_;
  }
}

// Waits in real time, not virtual, until only requests to hung paths are open: with 3 in flight
// and 1 held it returns when 1 is left. After kSettleLimit it gives up silently and the game goes
// on.
void MonkeyWorld::settle() {
  engine::HttpClient& http = engine::HttpClient::instance();
  const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
  while (http.requestsInFlight() > static_cast<std::size_t>(heldRequests()) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

// The difference between the server's count now and at the start of the hang, summed over the hung
// paths: 5 before and 7 now make 2 held. It is 0 when nothing hangs.
int MonkeyWorld::heldRequests() const {
  int held = 0;
  for (const auto& [path, hang] : hung_) {
    held += session_->server().requestCount(path) - hang.requestsBefore;
  }
  return held;
}

// Called once a frame, so a hang's age is counted in frames, background ones included. Overdue
// paths are collected first because serverOk() erases from the map, which would invalidate the
// loop's iterator.
void MonkeyWorld::mendLongHangs() {
  std::vector<std::string> overdue;
  for (auto& [path, hang] : hung_) {
    if (++hang.frames >= kLongestHangFrames) overdue.push_back(path);
  }
  for (const std::string& path : overdue) serverOk(path);
}

// One trail line stands for the whole batch; a count of 0 or less runs nothing and writes nothing.
void MonkeyWorld::frames(int64_t count) {
  if (count <= 0) return;
  trail("frames " + std::to_string(count));
  for (int64_t i = 0; i < count; ++i) step();
}

std::string MonkeyWorld::screen() const {
  engine::Scene* scene = director().runningScene();
  if (scene == nullptr || director().isTransitioning()) return {};
  return scene->className();
}

// --- Fingers ----------------------------------------------------------------------------------

void MonkeyWorld::touch(Kind kind, engine::Vec2 at, int finger, const char* step) {
  // Rounded before both the trail and the injection, so they agree. Finger 1 uses kTouchId itself,
  // the same as taps and drags, and finger 2 the next id. The parameter hides the method of the
  // same name, hence this->step().
  at = whole(at);
  trail((finger == 1 ? std::string("touch ") : "finger " + std::to_string(finger) + " ") + step +
        " " + pointText(at));
  session_->backend().inject({kind, harness::Session::kTouchId - 1 + finger, at});
  this->step();
}

// Takes two frames, so the game sees the press and the lift in separate frames.
void MonkeyWorld::tap(engine::Vec2 at) {
  at = whole(at);
  trail("tap " + pointText(at));
  auto& input = session_->backend();
  input.inject({Kind::TouchBegan, harness::Session::kTouchId, at});
  step();
  input.inject({Kind::TouchEnded, harness::Session::kTouchId, at});
  step();
}

void MonkeyWorld::drag(engine::Vec2 from, engine::Vec2 to, int64_t moveFrames) {
  // At least one move, which also keeps the division below from being by zero. The whole drag
  // takes moveFrames + 2 frames, with one for the press and one for the lift.
  moveFrames = std::max<int64_t>(1, moveFrames);
  from = whole(from);
  to = whole(to);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.6f",
                static_cast<double>(moveFrames) * harness::VirtualClock::kFrameStep);
  trail("drag " + pointText(from) + " " + pointText(to) + " " + seconds);
  auto& input = session_->backend();
  input.inject({Kind::TouchBegan, harness::Session::kTouchId, from});
  step();
  for (int64_t i = 1; i <= moveFrames; ++i) {
    // From x 0 to 100 in 4 moves the finger passes 25, 50, 75 and 100, so it reaches the end
    // before lifting there. Only the two ends are rounded; points between may be fractional.
    const float along = static_cast<float>(i) / static_cast<float>(moveFrames);
    input.inject({Kind::TouchMoved, harness::Session::kTouchId, from + (to - from) * along});
    step();
  }
  input.inject({Kind::TouchEnded, harness::Session::kTouchId, to});
  step();
}

void MonkeyWorld::touchDown(engine::Vec2 at, int finger) {
  touch(Kind::TouchBegan, at, finger, "down");
}
void MonkeyWorld::touchMove(engine::Vec2 at, int finger) {
  touch(Kind::TouchMoved, at, finger, "move");
}
void MonkeyWorld::touchUp(engine::Vec2 at, int finger) {
  touch(Kind::TouchEnded, at, finger, "up");
}
void MonkeyWorld::touchCancel(engine::Vec2 at, int finger) {
  touch(Kind::TouchCancelled, at, finger, "cancel");
}

// --- The device, the host, the store and the server -------------------------------------------

void MonkeyWorld::background() {
  trail("background");
  // Set before the frame runs, so that this frame no longer counts toward a scene change;
  // foreground() clears it first for the opposite reason.
  inBackground_ = true;
  session_->backend().inject({Kind::EnterBackground, 0, {}});
  step();
}

void MonkeyWorld::foreground() {
  trail("foreground");
  inBackground_ = false;
  session_->backend().inject({Kind::EnterForeground, 0, {}});
  step();
}

void MonkeyWorld::advanceClock(int64_t seconds) {
  trail("clock advance " + std::to_string(seconds));
  session_->clock().advance(static_cast<double>(seconds));
}

void MonkeyWorld::setTimeZone(const std::string& name) {
  trail("tz " + name);
  engine::DeviceClock::setTimeZone(name);
}

void MonkeyWorld::hostVideo(int code, int amount) {
  trail("host video " + std::to_string(code) + " " + std::to_string(amount));
  session_->host().deliverVideoResult(code, amount);
}

void MonkeyWorld::hostShare(int result) {
  trail("host share " + std::to_string(result));
  session_->host().deliverShareResult(result);
}

// The trail line is written even when the session has no simulated store. An answer other than
// "success" or "fail" counts as cancel.
void MonkeyWorld::nextPurchaseAnswer(const std::string& answer) {
  trail("iap " + answer);
  engine::SimulatedStore* store = session_->purchases();
  if (store == nullptr) return;
  store->setNextAnswer(answer == "success" ? engine::SimulatedStore::Answer::Success
                       : answer == "fail"  ? engine::SimulatedStore::Answer::Fail
                                           : engine::SimulatedStore::Answer::Cancel);
}

// "auto" removes the override; "on" forces a connection, and other words force none.
void MonkeyWorld::network(const std::string& state) {
  trail("host network " + state);
  session_->host().setNetworkOverride(state == "auto" ? std::nullopt
                                                      : std::optional<bool>(state == "on"));
}

void MonkeyWorld::serverFail(const std::string& path) {
  trail("server fail " + path);
  // A failing path is no longer held, so settle() waits for its requests again.
  hung_.erase(path);
  session_->failPath(path);
}

void MonkeyWorld::serverHang(const std::string& path) {
  trail("server hang " + path);
  // Hanging a path already hung keeps its first count and age: requests held so far stay counted,
  // and the time limit is not extended.
  if (!hung_.contains(path)) hung_[path] = {session_->server().requestCount(path), 0};
  session_->hangPath(path);
}

void MonkeyWorld::serverOk(const std::string& path) {
  trail("server ok " + path);
  hung_.erase(path);
  session_->answerPath(path);
}

void MonkeyWorld::serverGettime(const std::string& body) {
  // The bare word now restores the normal answer; other bodies are quoted, so spaces in them stay
  // within one word.
  trail("server gettime " + (body == "now" ? body : quoted(body)));
  session_->server().setGettimeBody(body == "now" ? std::nullopt
                                                  : std::optional<std::string>(body));
}

void MonkeyWorld::storeSetInt(const std::string& key, int value) {
  trail("store set " + key + " int " + std::to_string(value));
  session_->store().setInt(key, value);
  session_->storeChanged();
}

void MonkeyWorld::storeSetBytes(const std::string& key, const std::vector<uint8_t>& bytes) {
  trail("store set " + key + " bytes " + quoted(harness::toHex(bytes)));
  session_->store().setBytes(key, bytes);
  session_->storeChanged();
}

// The line is recorded before the command is looked up, so it is in the trail even when this
// returns false, either for an unknown command or for one whose outcome is not held. Words are
// joined as they are, without quoting.
bool MonkeyWorld::command(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  trail(line);
  std::string why;
  const auto resolved = commands_->resolve(words, why);
  if (!resolved) return false;
  const bool held = resolved->spec->handler(*session_, resolved->arguments).isHeld();
  // Whatever the handler did to drawing, the world goes back to frames without painting.
  session_->backend().setDrawing(false);
  return held;
}
