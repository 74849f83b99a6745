#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

namespace engine {
class WebView;
}

/// The terms of use, shown until the player has accepted them once: the maker's terms page
/// in a web view and a button that records the acceptance and goes on. A page that does not
/// load leaves the button working.
class AgreeScene : public engine::Layer {
 public:
  static constexpr const char* kAgreeButtonName = "agree_button";
  static constexpr const char* kWebViewName = "agree_web_view";

  AgreeScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "AgreeScene"; }

  /// The button: "UD_AGREE_USER" becomes true, then on to the notification consent.
  void menuAgree();

 private:
  void addTermsPage();

  engine::WebView* webView_ = nullptr;  ///< owned as a child
};
