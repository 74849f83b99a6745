#pragma once

#include "engine/layer.h"
#include "engine/scene.h"
#include "native/connect_native.h"

#include <memory>
#include <string>

namespace engine {
class Label;
}

namespace harness {

/// A small screen of the harness itself, for trying the harness and the backend without the
/// game's screens: Japanese labels, a button that counts its presses (with the click sound),
/// a button that asks the host whether the device is online, and a line showing the host's
/// latest result. It receives the host's results while it runs.
class DemoScene : public engine::Layer, public ConnectNativeDelegate {
 public:
  static constexpr const char* kTitle = "フライヤーの試運転";
  static constexpr const char* kCountName = "demo_count";
  static constexpr const char* kButtonName = "demo_button";
  static constexpr const char* kNetworkButtonName = "demo_network";
  static constexpr const char* kHostLineName = "demo_host";

  DemoScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "HarnessDemo"; }

  /// "押した回数: N".
  static std::string countText(int presses);

  void shareResult(int result) override;
  void videoResult(int code, int amount) override;

 private:
  void menuPress();
  void menuNetwork();

  ConnectNative native_{this};
  engine::Label* count_ = nullptr;
  engine::Label* hostLine_ = nullptr;
  int presses_ = 0;
};

}  // namespace harness
