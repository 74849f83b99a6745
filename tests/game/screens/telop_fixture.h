/*
 * Gives the ticker tests an engine in a known state. A test puts text into the store, mostly built
 * with captionXml and tickerXml, shows a screen, steps frames or taps, and then reads the label,
 * the log, the sounds and the opened addresses. The store, log, audio, device sink and game
 * manager are shared by the whole process, so SetUp sets them anew for each test and the helpers
 * work only between SetUp and TearDown.
 */
#pragma once

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "fake_backend.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "ticker/telop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A running scene whose screen holds one ticker, on a backend whose text is 10 points wide per
// byte, with a fresh store, recorded sounds and a recording browser.
class TelopTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    // The process id keeps test programs that run side by side apart, and the counter does so for
    // the tests within one.
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_telop_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder()));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(store().open((folder_ / "store.db").string()));
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::clear();
    // A fixed seed makes draws from the shared random source repeat from run to run.
    engine::seedSharedRandom(11);
    engine::setAudio(std::make_unique<engine::RecordingAudio>());
    auto device = std::make_unique<engine::RecordingDeviceSink>();
    // Taken before the sink moves into Device, which owns it from then on; not to be used once
    // TearDown has replaced the sink.
    device_ = device.get();
    engine::Device::setSink(std::move(device));
    GameManager::getInstance()->restoreInitialValues();
  }

  void TearDown() override {
    // Answers still waiting go first, so that none is handed out after the store is closed. The
    // store in turn closes before its folder is deleted.
    engine::MainThreadQueue::instance().clear();
    engine::Device::setSink(nullptr);
    store().close();
    std::filesystem::remove_all(folder_);
  }

  static engine::KvStore& store() { return engine::KvStore::shared(); }
  static engine::Director& director() { return engine::Director::instance(); }
  static engine::RecordingAudio& sounds() {
    // The cast is unchecked and holds because SetUp installed a RecordingAudio.
    return static_cast<engine::RecordingAudio&>(engine::audio());
  }
  const std::vector<std::string>& openedUrls() const { return device_->urls(); }

  // A new running screen with a ticker on it; the screen before it goes at once.
  Telop& showScreenWithTelop() {
    auto scene = engine::Scene::create();
    // The scene owns the ticker, so the reference outlives the move below but not the next call,
    // which replaces the scene.
    auto& telop = scene->add(Telop::create());
    director().runWithScene(std::move(scene));
    return telop;
  }

  void keepTickerText(const std::string& xml) { store().setString(StoreKey::kXmlContent, xml); }
  // "absent" stands for a missing key, which an empty kept text must not be mistaken for.
  std::string keptTickerText() const { return store().getString(StoreKey::kXmlContent, "absent"); }

  void run(float seconds) {
    // Rounds to whole frames, so a quotient just under a whole number loses none: 0.1 s is 6
    // frames, 6.15 s is 369.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) director().stepFrame(kFrame);
  }

  void tap(engine::Vec2 at) {
    director().touchDispatcher().touchBegan(0, at, director().runningScene());
    director().touchDispatcher().touchEnded(0, at);
  }

  static int logCount(const std::string& text) {
    const auto lines = engine::LogCapture::lines();
    // Counts the lines that contain the text, not how often it occurs in them.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

  static int effectsPlayed(const std::string& file) {
    const auto& calls = sounds().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.kind == engine::AudioCall::Kind::PlayEffect && call.file == file;
    }));
  }

  // One caption of a ticker file; the optional fields are left out when empty.
  static std::string captionXml(const std::string& text, const std::string& color = "",
                                const std::string& speed = "", const std::string& url = "") {
    // Nothing is escaped: a link with a bare & goes into the file that way.
    std::string xml = "<item><string>" + text + "</string>";
    if (!color.empty()) xml += "<color>" + color + "</color>";
    if (!speed.empty()) xml += "<speed>" + speed + "</speed>";
    if (!url.empty()) xml += "<url>" + url + "</url>";
    return xml + "</item>";
  }
  static std::string tickerXml(const std::vector<std::string>& captions) {
    // The empty head has to be there, because captions are read from the second top-level element.
    std::string xml = "<?xml version=\"1.0\"?><head/><list>";
    for (const std::string& caption : captions) xml += caption;
    return xml + "</list>";
  }

 private:
  static int nextFolder() {
    static int counter = 0;
    return ++counter;
  }

  engine_test::DirectorFixture directorFixture_;
  std::filesystem::path folder_;
  engine::RecordingDeviceSink* device_ = nullptr;
};
