#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <functional>
#include <memory>
#include <string>

/// The connection screen: the logos and a loading picture while, 1.0 s after it shows, the
/// host is asked once whether the device is online. Offline leads to the connection-error
/// screen; online to the terms of use until they were accepted, then to the title screen,
/// once the transfer service has said whether this device's game moved to another device.
class ConnectScene : public engine::Layer {
 public:
  static constexpr float kCheckDelaySeconds = 1.0f;

  ConnectScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "ConnectScene"; }

  static constexpr const char* kMovedNoticeTag = "dialog_moved";
  static constexpr const char* kUndoneNoticeTag = "dialog_taking_undone";
  static constexpr const char* kUnsettledNoticeTag = "dialog_taking_unsettled";

  void checkNetwork(float dt);

 private:
  void tell(const char* tag, const std::string& text, std::function<void()> then);
  void tellGameMoved();
  void goOn();
};
