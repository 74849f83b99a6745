/*
 * Shows the groups as pages and collects which ones were looked at. The arrays are loaded once
 * into states_, each page shown marks its group there, and closing writes them back.
 */
#include "galleries/collection_detail.h"

#include "engine/audio.h"
#include "engine/page_view.h"
#include "galleries/collection_page.h"
#include "galleries/gallery_header.h"
#include "galleries/gallery_header_looks.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/game_manager.h"

#include <algorithm>

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace

std::unique_ptr<engine::Scene> CollectionDetail::createScene() {
  return makeScreenScene<CollectionDetail>();
}

CollectionDetail::CollectionDetail() : engine::LayerColor(kWhite) {
  ScreenBackdrop::addTo(*this);
  gallery_header::addTo(*this, gallery_header_looks::kCollection, [this] { menuCloseCallback(); });
  setDisplay();
}

void CollectionDetail::setDisplay() {
  states_ = CollectionArrays::load();
  auto pages = engine::PageView::create({kViewWidth, kViewHeight});
  pages->setName(kPagesName);
  pages->setPosition(0, 200);
  pages_ = &add(std::move(pages));
  for (int group = 0; group < CollectionArrays::kGroupCount; ++group) {
    // Pages are built before any group is marked seen, so a new member still gets its mark on the
    // page.
    pages_->addPage(collection_page::create(group, states_.group(group)));
  }

  // Keeps the index on an existing page: -1 opens page 0, and 30 opens page 21.
  const int chosen = std::clamp(GameManager::getInstance()->getCollectionSelectedItem(), 0,
                                CollectionArrays::kGroupCount - 1);
  pages_->setCurrentPageIndex(chosen);
  // The turn callback is not set yet, so the opening page has to be marked by hand.
  updateView(chosen);
  pages_->setPageTurnCallback(
      [this](engine::PageView& sender, int page) { pageViewEvent(sender, page); });
}

void CollectionDetail::updateView(const int& page) { states_.markSeen(page); }

void CollectionDetail::pageViewEvent(engine::PageView& sender, int) {
  updateView(sender.currentPageIndex());
}

void CollectionDetail::menuCloseCallback() {
  engine::audio().playEffect("click2.wav", false, 1.0f, 0.0f, 1.0f);
  // Saved before the change of screen, so that the overview loads the cleared marks when it is
  // built.
  states_.save();
  ScreenChange::to(ScreenName::kCollection);
}
