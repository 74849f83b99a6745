#pragma once

#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/renderer.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace dialog_test {

/// A picture that only knows its size.
class SizedTexture : public engine::Texture {
 public:
  explicit SizedTexture(engine::Size size) : size_(size) {}
  engine::Size size() const override { return size_; }

 private:
  engine::Size size_;
};

/// Pictures get the sizes of the asset pack's frame pieces and buttons (others 64 x 64);
/// text is 10 points per byte wide and a line height per line high. Nothing is drawn.
class SizingRenderer : public engine::Renderer {
 public:
  std::shared_ptr<engine::Texture> loadTexture(const std::string& path) override {
    const std::string bare = std::filesystem::path(path).filename().string();
    auto it = sizes.find(bare);
    return std::make_shared<SizedTexture>(it != sizes.end() ? it->second : engine::Size{64, 64});
  }
  engine::TextImage renderText(const engine::TextRequest& request) override {
    const float line = request.lineHeight > 0 ? request.lineHeight : request.fontSize;
    return std::make_shared<SizedTexture>(
        engine::Size{10.0f * static_cast<float>(request.text.size()), line});
  }
  void drawTexture(const engine::Texture&, const engine::Rect&, const engine::AffineTransform&,
                   engine::Size, engine::Color4B) override {}
  void fillRect(const engine::AffineTransform&, engine::Size, engine::Color4B) override {}
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}

  std::map<std::string, engine::Size> sizes{
      {"alert_back_frame.png", {560, 50}},      {"alert_back_top.png", {560, 100}},
      {"alert_back_under.png", {560, 40}},      {"alert_button_01_01_off.png", {240, 80}},
      {"alert_button_01_01_on.png", {240, 80}},
  };
};

class SizingBackend : public engine::Backend {
 public:
  std::string name() const override { return "sizing"; }
  void setDesignSize(engine::Size) override {}
  engine::Renderer& renderer() override { return renderer_; }
  void beginFrame() override {}
  void endFrame() override {}
  void pollEvents(std::vector<engine::InputEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  void waitForNextFrame(double) override {}
  bool saveScreenshot(const std::string&) override { return false; }

  std::vector<engine::InputEvent> queued;

 private:
  SizingRenderer renderer_;
};

/// A running scene with a full-screen host layer (the screen the dialogs open on), a
/// full-screen button under everything, a swipe layer that hears every touch before anything
/// else, a recording audio engine and a fresh store. Touches go through the director, as
/// the platform's would.
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& director = engine::Director::instance();
    director.reset();
    director.setBackend(&backend_);
    director.setDesignSize({640, 1136});
    engine::setAudio(std::make_unique<engine::RecordingAudio>());
    engine::MainThreadQueue::instance().clear();

    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_dialogs_" + std::to_string(::getpid()) + "_" + std::to_string(nextId()));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(engine::KvStore::shared().open((folder_ / "store.db").string()));
    engine::DeviceClock::setSource([this] { return double(deviceNow.load()); });
    engine::LogCapture::setEchoToStderr(false);

    auto scene = engine::Scene::create();
    host = &scene->add(engine::Layer::create());
    auto& below = host->add(engine::ImageButton::create("slot.png", [this] { ++belowTaps; }), 1);
    below.setContentSize({640, 1136});
    below.setPosition(320, 568);
    swipe = &host->add(engine::Layer::create(), 2);
    engine::TouchListener follower;
    follower.onTouchBegan = [this](const engine::Touch&) {
      ++swipeTouches;
      return true;
    };
    // Ahead of every overlay, so only pausing keeps it quiet under a dialog.
    touches().addWithFixedPriority(follower, -1, *swipe);
    director.runWithScene(std::move(scene));
    director.stepFrame(1.0f / 60);
  }

  void TearDown() override {
    engine::Director::instance().reset();
    engine::Director::instance().setBackend(nullptr);
    engine::MainThreadQueue::instance().clear();
    engine::KvStore::shared().close();
    engine::DeviceClock::useSystemClock();
    std::filesystem::remove_all(folder_);
  }

  static engine::TouchDispatcher& touches() {
    return engine::Director::instance().touchDispatcher();
  }
  static engine::RecordingAudio& audio() {
    return static_cast<engine::RecordingAudio&>(engine::audio());
  }
  static engine::KvStore& store() { return engine::KvStore::shared(); }

  /// A finger down and up at `at`, one frame each, as the window would report it.
  void tap(engine::Vec2 at) {
    backend_.queued.push_back({engine::InputEvent::Kind::TouchBegan, 0, at});
    frame();
    backend_.queued.push_back({engine::InputEvent::Kind::TouchEnded, 0, at});
    frame();
  }
  static void frame() { engine::Director::instance().stepFrame(1.0f / 60); }

  /// Taps the centre of button `index` of the dialog of `tag`; false when there is none.
  bool tapButton(const std::string& tag, std::size_t index = 0) {
    AlertDialog* dialog = AlertDialog::find(*host, tag);
    if (dialog == nullptr || dialog->button(index) == nullptr) return false;
    engine::ImageButton& button = *dialog->button(index);
    tap(button.convertToWorldSpace(
        {button.contentSize().width / 2, button.contentSize().height / 2}));
    return true;
  }

  /// The effects played since the last call, in order.
  std::vector<std::string> effectsPlayed() {
    std::vector<std::string> played;
    for (const engine::AudioCall& call : audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayEffect) played.push_back(call.file);
    }
    audio().clearCalls();
    return played;
  }

  static bool logged(const std::string& text) {
    for (const std::string& line : engine::LogCapture::lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  /// Tags of the framed dialogs on the host, bottom first.
  std::vector<std::string> openDialogs() const {
    std::vector<std::string> tags;
    for (engine::Node* child : host->children()) {
      if (dynamic_cast<DialogOverlay*>(child) != nullptr) tags.push_back(child->name());
    }
    return tags;
  }

  engine::Node* host = nullptr;
  engine::Node* swipe = nullptr;
  int belowTaps = 0;
  int swipeTouches = 0;
  std::atomic<double> deviceNow{1700000000};

 private:
  static int nextId() {
    static int id = 0;
    return ++id;
  }

  SizingBackend backend_;
  std::filesystem::path folder_;
};

}  // namespace dialog_test
