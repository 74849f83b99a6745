/*
 * Builds the collection overview from the stored arrays and leads on to the detail view or back.
 * The constructor does the whole set-up, so the tiles show the collection as it was when the
 * screen was made. GameManager carries what passes between screens: the tapped group going out,
 * and the flag that tells the close button where to return.
 */
#include "galleries/collection.h"

#include "engine/audio.h"
#include "engine/scroll_view.h"
#include "galleries/collection_arrays.h"
#include "galleries/collection_item.h"
#include "galleries/gallery_grid.h"
#include "galleries/gallery_header.h"
#include "galleries/gallery_header_looks.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/game_manager.h"

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

std::unique_ptr<engine::Scene> Collection::createScene() { return makeScreenScene<Collection>(); }

Collection::Collection() : engine::LayerColor(kWhite) {
  ScreenBackdrop::addTo(*this);
  gallery_header::addTo(*this, gallery_header_looks::kCollection, [this] { menuCloseCallback(); });
  gallery_header::addBanner(*this);
  engine::audio().playMusic("loop.wav", true);
  setDisplay();
}

void Collection::setDisplay() {
  grid_ = &gallery_grid::addTo(*this, kGridName, kGridHeight);

  const CollectionArrays arrays = CollectionArrays::load();
  for (int group = 0; group < CollectionArrays::kGroupCount; ++group) {
    const CollectionArrays::Group states = arrays.group(group);
    auto tile = CollectionItem::create(group, states[0], states[1], states[2], states[3]);
    tile->setDelegate(this);
    // The group doubles as the tile's index, so group 5 is tagged 5 and named collection_item_5.
    gallery_grid::place(*grid_, std::move(tile), group, "collection_item_");
  }
}

void Collection::onSelectItem(CollectionItem* item) {
  playEffect("click.wav");
  // Stored before the change of screen, because the detail view reads it while it is being built.
  GameManager::getInstance()->setCollectionSelectedItem(item->group());
  ScreenChange::to(ScreenName::kCollectionDetail);
}

void Collection::menuCloseCallback() {
  playEffect("click2.wav");
  const bool fromTitle = GameManager::getInstance()->getNavigateFromTitleScene();
  ScreenChange::to(fromTitle ? ScreenName::kTitleScene : ScreenName::kMain);
}
