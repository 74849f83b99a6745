#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

namespace engine {
class WebView;
}

/// The maker's news page for players, shown in a web view on a blue screen. A page that does
/// not load leaves the view with its notice; the close button always returns to the title.
class WhatsNews : public engine::Layer {
 public:
  static constexpr const char* kWebViewName = "news_web_view";
  static constexpr const char* kCloseName = "news_close";

  WhatsNews();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "WhatsNews"; }

  void menuClose();

  engine::WebView& webView() const { return *webView_; }

 private:
  void addNewsPage();

  engine::WebView* webView_ = nullptr;  ///< owned as a child
};
