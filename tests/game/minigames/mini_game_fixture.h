#pragma once

#include "app/resource_folders.h"
#include "desktop_host.h"
#include "dialogs/alert_dialog.h"
#include "dialogs/dialog_overlay.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "frame_skipping_backend.h"
#include "minigames/mini_game_frame.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screen_kit/screen_scene.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A screen that only tells its name, standing in for the title screen the mini-games return
// to (the real one would start its downloads).
class TitleStandIn : public engine::Layer {
 public:
  std::string className() const override { return ScreenName::kTitleScene; }
};

// A mini-game screen run on the headless backend with the real pictures, measured but not
// painted (a game is thousands of frames), a store of its own, recorded audio and the desktop
// host recording the bridge's calls. Fingers go through the director as the platform's would.
class MiniGameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  /// From the tutorial's button to the first frame of play.
  static constexpr float kCountDownSeconds = 4.8f;

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_minigames_" + std::to_string(::getpid()) + "_" + std::to_string(nextId()));
    std::filesystem::create_directories(folder_);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritableDataPath(folder_.string());
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::clear();
    engine::seedSharedRandom(2024);
    GameManager::getInstance()->restoreInitialValues();
    director().reset();
    backend_.setDrawing(false);
    director().setBackend(&backend_);
    director().setDesignSize({640, 1136});
    auto audio = std::make_unique<engine::RecordingAudio>();
    audio_ = audio.get();
    engine::setAudio(std::move(audio));
    host().recordCalls();
    ASSERT_TRUE(store().open((folder_ / "store.db").string()));
    Utils::initWallpapersStatus();
    ScreenRegistry::instance().add(ScreenName::kTitleScene, [] {
      return std::unique_ptr<engine::Scene>(
          std::make_unique<ScreenScene>(std::make_unique<TitleStandIn>()));
    });
  }

  void TearDown() override {
    director().reset();
    director().setBackend(nullptr);
    engine::MainThreadQueue::instance().clear();
    store().close();
    ScreenRegistry::instance().clear();
    std::filesystem::remove_all(folder_);
  }

  static engine::Director& director() { return engine::Director::instance(); }
  static engine::KvStore& store() { return engine::KvStore::shared(); }
  static desktop_host::DesktopHost& host() { return desktop_host::DesktopHost::instance(); }
  engine::RecordingAudio& audio() { return *audio_; }

  // --- The screen. -------------------------------------------------------------------------
  template <class Game>
  Game& open() {
    director().runWithScene(Game::createScene());
    frame();
    return game<Game>();
  }
  template <class Game = MiniGameFrame>
  static Game& game() {
    auto* scene = dynamic_cast<ScreenScene*>(director().runningScene());
    EXPECT_NE(scene, nullptr);
    auto* shown = scene != nullptr ? dynamic_cast<Game*>(&scene->screen()) : nullptr;
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  // Opens the game and plays until its board is live: tutorial closed, count-down over.
  template <class Game>
  Game& openAndStart() {
    Game& shown = open<Game>();
    EXPECT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
    runUntil([&] { return shown.isPlaying(); }, kCountDownSeconds + 0.1f);
    EXPECT_TRUE(shown.isPlaying());
    return shown;
  }
  // The class name of the running screen once a scene change has finished.
  std::string screen() {
    for (int i = 0; i < 600 && director().isTransitioning(); ++i) frame();
    engine::Scene* running = director().runningScene();
    return running != nullptr ? running->className() : "";
  }

  // --- Time. -------------------------------------------------------------------------------
  static void frame() { director().stepFrame(kFrame); }
  static void run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) frame();
  }
  // Frames until `done` holds, for at most `seconds`; the seconds it took.
  template <class Done>
  static float runUntil(Done done, float seconds) {
    int frames = 0;
    const int limit = static_cast<int>(std::lround(seconds / kFrame));
    while (!done() && frames < limit) {
      frame();
      ++frames;
    }
    return static_cast<float>(frames) * kFrame;
  }
  // Frames until the next one would end the play time: the game's last playing frame is next.
  static void runToLastPlayingFrame(const MiniGameFrame& shown) {
    while (shown.isPlaying() && shown.timeLeft() > kFrame) frame();
  }

  // --- Fingers. ----------------------------------------------------------------------------
  void touchDown(engine::Vec2 at) {
    backend_.inject({engine::InputEvent::Kind::TouchBegan, 0, at});
  }
  void touchUp(engine::Vec2 at) { backend_.inject({engine::InputEvent::Kind::TouchEnded, 0, at}); }
  void tap(engine::Vec2 at) {
    touchDown(at);
    frame();
    touchUp(at);
    frame();
  }
  static engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
  }
  void tapCell(const MiniGameFrame& shown, int tag) {
    engine::Node* cell = shown.boardMenu().getChildByTag(tag);
    ASSERT_NE(cell, nullptr) << tag;
    tap(centreOf(*cell));
  }
  void tapCloseButton() {
    engine::Node* close = game().findByName(MiniGameFrame::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    tap(centreOf(*close));
  }
  // Taps the button of the open dialog `tag`; false when there is none.
  bool tapDialogButton(const std::string& tag) {
    AlertDialog* dialog = AlertDialog::find(game(), tag);
    if (dialog == nullptr || dialog->button(0) == nullptr) return false;
    tap(centreOf(*dialog->button(0)));
    return true;
  }

  // --- Looking. ----------------------------------------------------------------------------
  static AlertDialog* dialog(const std::string& tag) { return AlertDialog::find(game(), tag); }
  // Names of the overlays open on the screen, bottom first.
  static std::vector<std::string> openOverlays() {
    std::vector<std::string> names;
    for (engine::Node* child : game().children()) {
      auto* overlay = dynamic_cast<DialogOverlay*>(child);
      if (overlay != nullptr && overlay->isOpen()) names.push_back(child->name());
    }
    return names;
  }
  static std::string labelText(const char* name) {
    auto* label = dynamic_cast<engine::Label*>(game().findByName(name));
    return label != nullptr ? label->string() : "(no label)";
  }
  static std::string markShown() {
    engine::Node* marks = game().getChildByName(MiniGameFrame::kMarksTag);
    if (marks == nullptr || marks->childCount() == 0) return "";
    return marks->children().front()->textureName();
  }
  int soundCount(const std::string& file) {
    return static_cast<int>(std::count_if(
        audio().calls().begin(), audio().calls().end(), [&](const engine::AudioCall& call) {
          return (call.kind == engine::AudioCall::Kind::PlayEffect ||
                  call.kind == engine::AudioCall::Kind::PlayMusic) &&
                 call.file == file;
        }));
  }
  static int bridgeCount(const std::string& text) {
    const auto& calls = host().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const auto& call) { return call.text() == text; }));
  }
  static int storedInt(const char* key) { return store().getInt(key, 0); }

 private:
  static int nextId() {
    static int id = 0;
    return ++id;
  }

  std::filesystem::path folder_;
  harness::FrameSkippingBackend backend_;
  engine::RecordingAudio* audio_ = nullptr;
};
