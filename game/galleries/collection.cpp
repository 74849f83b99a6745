#include "galleries/collection.h"

#include "app/game_manager.h"
#include "app/screen_change.h"
#include "app/screen_names.h"
#include "app/screen_scene.h"
#include "engine/audio.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "galleries/collection_arrays.h"
#include "galleries/collection_header.h"
#include "galleries/collection_item.h"

#include <string>

namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 110;
constexpr float kColumnStep = 210;
/// Centre of the top row: 614 below the top of the view while the grid's top is in view.
constexpr float kTopRowY = Collection::kGridHeight - Collection::kViewHeight + 614;
constexpr float kRowStep = 224;

constexpr engine::Color4B kWhite{255, 255, 255, 255};

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::Vec2 tilePosition(int group) {
  const int column = group % kColumns;
  const int row = group / kColumns;
  return {kFirstColumnX + kColumnStep * static_cast<float>(column),
          kTopRowY - kRowStep * static_cast<float>(row)};
}

}  // namespace

std::unique_ptr<engine::Scene> Collection::createScene() { return makeScreenScene<Collection>(); }

Collection::Collection() : engine::LayerColor(kWhite) {
  collection_header::addTo(*this, [this] { menuCloseCallback(); });
  auto& banner = add(engine::Sprite::create("banner.png"));
  banner.setAnchorPoint({0, 0});
  banner.setPosition(0, 0);
  engine::audio().playMusic("loop.wav", true);
  setDisplay();
}

void Collection::setDisplay() {
  auto grid = engine::ScrollView::create({kViewWidth, kViewHeight});
  grid->setName(kGridName);
  grid->setPosition(0, 200);
  grid->setBounceEnabled(true);
  grid->setScrollBarEnabled(false);
  grid->setInnerContainerSize({kViewWidth, kGridHeight});
  grid_ = &add(std::move(grid));

  const CollectionArrays arrays = CollectionArrays::load();
  for (int group = 0; group < CollectionArrays::kGroupCount; ++group) {
    const CollectionArrays::Group states = arrays.group(group);
    auto tile = CollectionItem::create(group, states[0], states[1], states[2], states[3]);
    tile->setTag(group);
    tile->setName("collection_item_" + std::to_string(group));
    tile->setPosition(tilePosition(group));
    tile->setDelegate(this);
    grid_->innerContainer().addChild(std::move(tile));
  }
}

void Collection::onSelectItem(CollectionItem* item) {
  playEffect("click.wav");
  GameManager::getInstance()->setCollectionSelectedItem(item->group());
  ScreenChange::to(ScreenName::kCollectionDetail);
}

void Collection::menuCloseCallback() {
  playEffect("click2.wav");
  const bool fromTitle = GameManager::getInstance()->getNavigateFromTitleScene();
  ScreenChange::to(fromTitle ? ScreenName::kTitleScene : ScreenName::kMain);
}
