/*
 * Builds a blue screen with a web page on it and a close button above, and returns to the title
 * when that button is tapped. The page address comes from the running settings and is loaded as
 * soon as the screen is constructed.
 */
#include "screens/whats_news.h"

#include "engine/audio.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/web_view.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/running_settings.h"

namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr engine::Color4B kBlue{1, 62, 152, 255};

}  // namespace

WhatsNews::WhatsNews() {
  // A child, not this screen's own colour: colours cascade, and the page must not turn blue.
  add(engine::LayerColor::create(kBlue));
  addNewsPage();
  auto close =
      engine::MenuItemImage::create("close_off.png", "close_on.png", [this] { menuClose(); });
  close->setName(kCloseName);
  close->setPosition(586, 1072);
  add(engine::Menu::create(std::move(close))).setPosition(0, 0);
}

std::unique_ptr<engine::Scene> WhatsNews::createScene() { return makeScreenScene<WhatsNews>(); }

void WhatsNews::addNewsPage() {
  webView_ = &add(engine::WebView::create(kFont));
  webView_->setName(kWebViewName);
  // Anchored at the middle of its bottom edge, the view spans x 20 to 620 and y 20 to 1020, which
  // leaves the close button at y 1072 clear.
  webView_->setAnchorPoint({0.5f, 0});
  webView_->setPosition(320, 20);
  webView_->setContentSize({600, 1000});
  webView_->loadURL(running_settings::get().newsPageUrl());
}

void WhatsNews::menuClose() {
  engine::audio().playEffect("click2.wav");
  // Hidden before the change starts, so the page does not stay in view during it.
  webView_->setVisible(false);
  ScreenChange::to(ScreenName::kTitleScene);
}
