#pragma once

#include "dialogs/alert_dialog.h"
#include "engine/device.h"
#include "engine/http_client.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/main_thread_queue.h"
#include "engine/sprite.h"
#include "frames_until.h"
#include "launch_fixture.h"
#include "screen_kit/screen_registry.h"
#include "screen_kit/screen_scene.h"
#include "screens/title_panel.h"
#include "screens/title_scene.h"
#include "server/maker_server.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A-POINT history of LEVEL 9, of the first mini-game's LEVEL (10) and of the second's (20).
inline constexpr int kLevel9History = 3000;
inline constexpr int kLevel10History = 3500;
inline constexpr int kLevel20History = 8500;

// A screen that only tells its name, standing in for one the title screen leads to.
class TitleStandIn : public engine::Layer {
 public:
  explicit TitleStandIn(std::string name) : name_(std::move(name)) {}
  std::string className() const override { return name_; }

 private:
  std::string name_;
};

// The game launched to the title screen against the embedded maker's server, with a recording
// browser. Screens the title leads to can be replaced by stand-ins.
class TitleTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    auto browser = std::make_unique<engine::RecordingDeviceSink>();
    browser_ = browser.get();
    engine::Device::setSink(std::move(browser));
  }
  void TearDown() override {
    LaunchTest::TearDown();
    engine::Device::setSink(nullptr);
    ScreenRegistry::instance().clear();
  }

  // Launch with the terms accepted; ends on the title screen as the connection screen builds
  // it, before any of its downloads are answered.
  TitleScene& launchToTitle() {
    store().setBool(StoreKey::kAgreeUser, true);
    launch();
    run(2.0f);
    EXPECT_EQ(screen(), "ConnectScene");
    run(1.0f);
    EXPECT_EQ(screen(), "TitleScene");
    return title();
  }
  // The same, then the 2.3 s the buttons wait.
  TitleScene& launchToTitleButtons() {
    TitleScene& shown = launchToTitle();
    run(2.4f);
    return shown;
  }
  static TitleScene& title() {
    auto* screen =
        dynamic_cast<TitleScene*>(director().runningScene()->getChildByTag(TitleScene::kTag));
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  void standIn(const std::string& name) {
    ScreenRegistry::instance().add(name, [name] {
      return std::unique_ptr<engine::Scene>(
          std::make_unique<ScreenScene>(std::make_unique<TitleStandIn>(name)));
    });
  }

  // Frames until `done` holds, for at most 10 s of real time.
  static bool runUntil(const std::function<bool()>& done) {
    return screen_test::framesUntil(kFrame, done);
  }
  // Frames until `requests` news pages were asked for and every answer reached the game.
  bool runUntilNewsAnswered(int requests) {
    return runUntil(
        [&] { return screen_test::answered(server(), MakerServer::kNewsMarkerPath, requests); });
  }

  static bool badgeShown() { return title().panel().newsBadge().isVisible(); }
  static bool videoButtonShown() { return title().panel().videoButton().isVisible(); }
  static AlertDialog* dialog(const std::string& tag) { return AlertDialog::find(title(), tag); }
  int bridgeCount(const std::string& call) const {
    const std::vector<std::string> calls = bridgeCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  int soundCount(const std::string& file) {
    int count = 0;
    for (const engine::AudioCall& call : audio().calls()) {
      if ((call.kind == engine::AudioCall::Kind::PlayEffect ||
           call.kind == engine::AudioCall::Kind::PlayMusic) &&
          call.file == file) {
        ++count;
      }
    }
    return count;
  }
  engine::RecordingDeviceSink& browser() { return *browser_; }
  static std::vector<int32_t> wallpapers() {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  }

 private:
  engine::RecordingDeviceSink* browser_ = nullptr;
};
