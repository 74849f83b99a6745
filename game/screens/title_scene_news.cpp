// The news badge: the news page's change marker against the one kept at the last visit.
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "screens/news_marker.h"
#include "screens/screen_texts.h"
#include "screens/title_panel.h"
#include "screens/title_scene.h"
#include "state/game_manager.h"
#include "state/running_settings.h"
#include "state/store_keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

void TitleScene::getNewsMeta() {
  engine::HttpRequest request;
  request.url = running_settings::get().newsMarkerPageUrl();
  request.headers = {kNewsMetaHeader};
  request.tag = "newsMeta";
  // The screen may be gone, or replaced by a new title screen, before the answer comes.
  engine::HttpClient::instance().send(std::move(request),
                                      [screen = handle()](const engine::HttpResponse& response) {
                                        // The handle gives null once the layer is gone, and the
                                        // answer is then ignored. The response is passed on only
                                        // for the length of this call.
                                        if (auto* title = screen.as<TitleScene>()) {
                                          title->onHttpGetNewsMeta(&response);
                                        }
                                      });
}

void TitleScene::onHttpGetNewsMeta(const engine::HttpResponse* response) {
  // A live handle is not enough: after `leaveFor` the layer can still exist while the screen
  // changes. The flag is therefore tested before the response or the panel is touched.
  if (!GameManager::getInstance()->getCurrentSceneIsTitleScene()) {
    engine::log(ScreenText::kTitleLogTag, ScreenText::kNewsAfterLeaving);
    return;
  }
  if (response == nullptr) return;
  if (!response->succeeded) {
    engine::log(ScreenText::kTitleLogTag, ScreenText::kNewsFailed);
    engine::log(ScreenText::kTitleLogTag, ScreenText::kNewsErrorPrefix + response->error);
    return;
  }
  // The view is built from pointer and length, so the search does not depend on a closing zero in
  // the body.
  const std::optional<std::string> marker =
      findNewsMarker(std::string_view(response->body.data(), response->body.size()));
  // A page without a marker changes neither `currentNewsMarker_` nor the badge.
  if (!marker) return;
  currentNewsMarker_ = *marker;
  engine::log(ScreenText::kTitleLogTag, ScreenText::kNewsMarkerPrefix + currentNewsMarker_);
  // With nothing stored, `seen` is "empty", so a first marker such as "7" shows the badge. With
  // "7" stored, the same page leaves the badge as it is, and "8" shows it. This method never hides
  // the badge.
  const std::string seen = engine::KvStore::shared().getString(StoreKey::kNewsMeta, kNoNewsMarker);
  if (seen != currentNewsMarker_) panel_->newsBadge().setVisible(true);
}
