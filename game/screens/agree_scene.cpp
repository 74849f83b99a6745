/*
 * Builds the terms screen from a backdrop, a web page and a button, then moves on when the button
 * is pressed. The backdrop is added first so that the rest lies above it. A press stores the
 * acceptance before the next screen is asked for, and does not check whether the page has loaded.
 */
#include "screens/agree_scene.h"

#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/web_view.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/running_settings.h"
#include "state/store_keys.h"

namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

}  // namespace

AgreeScene::AgreeScene() {
  ScreenBackdrop::addTo(*this);
  addTermsPage();
  auto& agree = add(engine::ImageButton::create("kiyaku_close_off.png", "kiyaku_close_on.png",
                                                [this] { menuAgree(); }));
  agree.setName(kAgreeButtonName);
  agree.setPosition(320, 56);
}

std::unique_ptr<engine::Scene> AgreeScene::createScene() { return makeScreenScene<AgreeScene>(); }

void AgreeScene::addTermsPage() {
  webView_ = &add(engine::WebView::create(kFont));
  webView_->setName(kWebViewName);
  // Anchored at the middle of its top edge, the page covers x 20 to 620 and y 116 to 1116, above
  // the button's centre at y 56.
  webView_->setAnchorPoint({0.5f, 1});
  webView_->setPosition(320, 1116);
  webView_->setContentSize({600, 1000});
  // The terms page may lead anywhere the maker links it; the view opens links in the browser.
  webView_->setOnShouldStartLoading([](engine::WebView&, const std::string&) { return true; });
  webView_->loadURL(running_settings::get().termsPageUrl());
}

void AgreeScene::menuAgree() {
  engine::audio().playEffect("click.wav");
  engine::KvStore::shared().setBool(StoreKey::kAgreeUser, true);
  webView_->setVisible(false);
  ScreenChange::to(ScreenName::kConfigScene);
}
