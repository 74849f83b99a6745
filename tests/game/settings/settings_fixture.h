#pragma once

#include "dialogs/alert_dialog.h"
#include "engine/device.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "launch_fixture.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using StoreSnapshot = std::map<std::string, std::string>;

inline std::string hexOf(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// Every value of `kv` in a text form: booleans, numbers, quoted strings, bytes in hex.
inline StoreSnapshot snapshotOf(const engine::KvStore& kv) {
  StoreSnapshot values;
  for (const std::string& key : kv.keys()) {
    switch (*kv.kindOf(key)) {
      case engine::KvStore::Kind::Bool:
        values[key] = kv.getBool(key, false) ? "true" : "false";
        break;
      case engine::KvStore::Kind::Int:
        values[key] = std::to_string(kv.getInt(key, 0));
        break;
      case engine::KvStore::Kind::Float:
        values[key] = std::to_string(kv.getFloat(key, 0));
        break;
      case engine::KvStore::Kind::Double:
        values[key] = std::to_string(kv.getDouble(key, 0));
        break;
      case engine::KvStore::Kind::String:
        values[key] = "'" + kv.getString(key, "") + "'";
        break;
      case engine::KvStore::Kind::Bytes:
        values[key] = hexOf(kv.getBytes(key).value_or(std::vector<uint8_t>{}));
        break;
    }
  }
  return values;
}

// The game launched on the headless backend and taken straight to one of the settings
// screens, with a recording vibrator and browser.
class SettingsTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    auto device = std::make_unique<engine::RecordingDeviceSink>();
    device_ = device.get();
    engine::Device::setSink(std::move(device));
  }
  void TearDown() override {
    LaunchTest::TearDown();
    engine::Device::setSink(nullptr);
    GameManager::getInstance()->restoreInitialValues();
  }

  // Launches (the store keeps what the test wrote before) and shows `screenName` at once.
  void launchTo(const char* screenName) {
    launch();
    openScreen(screenName);
  }
  void openScreen(const char* screenName) {
    ASSERT_TRUE(ScreenChange::to(screenName, 0));
    settle();
    ASSERT_EQ(screen(), screenName);
    host().recordCalls();
    audio().clearCalls();
  }
  template <class Screen>
  static Screen& running() {
    auto* shown = dynamic_cast<Screen*>(&screenNode());
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  static engine::Node& screenNode() {
    return static_cast<ScreenScene*>(director().runningScene())->screen();
  }

  // A finger on `node`'s centre: down, one frame, up, one frame.
  void tapNode(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    tapAt(node.convertToWorldSpace({size.width / 2, size.height / 2}));
  }
  void tapAt(engine::Vec2 point) {
    touch(engine::InputEvent::Kind::TouchBegan, point);
    touch(engine::InputEvent::Kind::TouchEnded, point);
  }
  void touch(engine::InputEvent::Kind kind, engine::Vec2 point) {
    backend().inject({kind, 0, point});
    director().stepFrame(kFrame);
  }
  // Button `index` (0-based) of the open dialog `tag` on the running screen.
  void pressDialog(const std::string& tag, std::size_t index) {
    AlertDialog* dialog = AlertDialog::find(screenNode(), tag);
    ASSERT_NE(dialog, nullptr) << tag;
    ASSERT_NE(dialog->button(index), nullptr);
    tapNode(*dialog->button(index));
  }

  int bridgeCount(const std::string& call) const {
    const std::vector<std::string> calls = bridgeCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  std::vector<std::string> effectsPlayed() {
    std::vector<std::string> played;
    for (const engine::AudioCall& call : audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayEffect) played.push_back(call.file);
    }
    return played;
  }
  engine::RecordingDeviceSink& device() { return *device_; }

  // Every stored value in its text form, to see that nothing changed.
  static StoreSnapshot storeSnapshot() { return snapshotOf(store()); }
  static std::string valueText(const std::string& key) { return storeSnapshot().at(key); }

 private:
  engine::RecordingDeviceSink* device_ = nullptr;
};
