/*
 * Turns the layout tables and a Progress into nodes, and later refreshes the wallpaper count,
 * level and title. The constructor adds pictures, then buttons, then counters, placing them by
 * adding their layout height to bottom_. Nodes needed later are kept as plain pointers, valid only
 * while they remain children of the panel. Presses run handlers on the TitleScene passed in, which
 * must outlive the buttons.
 */
#include "screens/title_panel.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/screen_texts.h"
#include "screens/title_layout.h"
#include "screens/title_scene.h"

#include <cstdio>

namespace {

// addCounters() prints these totals as the literals "/88" and "/20", so both places must change
// together.
constexpr int kCollectionTotal = 88;
constexpr int kWallpaperTotal = 20;
constexpr engine::Color3B kCounterColour{0, 0, 0};

// The completion marks are there only once their count is complete; the rest always are.
bool isAdded(TitleLayout::Shown shown, const TitlePanel::Progress& progress) {
  switch (shown) {
    case TitleLayout::Shown::WhenCollectionComplete:
      // An exact match: 87 collected adds no mark, 88 does.
      return progress.collected == kCollectionTotal;
    case TitleLayout::Shown::WhenWallpapersComplete:
      return progress.wallpapers == kWallpaperTotal;
    case TitleLayout::Shown::Always:
    // Hidden pictures are added too, so that they can be found by name and shown later;
    // addPictures() makes them invisible.
    case TitleLayout::Shown::Hidden:
      return true;
  }
  return false;
}

std::string levelText(int level) {
  // Zeros pad the number to three digits: 7 gives "007", while 1000 keeps its four.
  char text[16];
  std::snprintf(text, sizeof text, "%03d", level);
  return text;
}

}  // namespace

TitlePanel::TitlePanel(TitleScene& screen, float bottom, const Progress& progress)
    : bottom_(bottom) {
  addPictures(progress);
  addButtons(screen);
  addCounters(progress);
}

void TitlePanel::addPictures(const Progress& progress) {
  for (const TitleLayout::Picture& row : TitleLayout::pictures()) {
    if (!isAdded(row.shown, progress)) continue;
    auto& picture = add(engine::Sprite::create(row.file), row.zOrder);
    picture.setPosition(row.aboveBottom.x, bottom_ + row.aboveBottom.y);
    picture.setVisible(row.shown != TitleLayout::Shown::Hidden);
    if (row.name != nullptr) picture.setName(row.name);
  }
  newsBadge_ = static_cast<engine::Sprite*>(getChildByName(TitleScene::kNewsBadgeName));
}

void TitlePanel::addButtons(TitleScene& screen) {
  for (const TitleLayout::Button& row : TitleLayout::buttons()) {
    // The row is copied into the action, sound and handler included; the handler is a member
    // pointer and so needs `screen` to be called on.
    auto& button = add(engine::ImageButton::create(row.normal, row.pressed, [&screen, row] {
      if (row.sound != nullptr) engine::audio().playEffect(row.sound);
      (screen.*row.handler)();
    }));
    button.setName(row.name);
    button.setPosition(row.aboveBottom.x, bottom_ + row.aboveBottom.y);
  }
  videoButton_ = static_cast<engine::ImageButton*>(getChildByName(TitleScene::kVideoButtonName));
  // Starts hidden; the screen reaches it through videoButton().
  videoButton_->setVisible(false);
  miniGameButton_ =
      static_cast<engine::ImageButton*>(getChildByName(TitleScene::kMiniGameButtonName));
  using namespace TitleLayout;
  // One pulse takes 1 second: half to shrink to 0.8, half to grow to 0.99. The first one starts
  // from the button's own scale.
  getChildByName(TitleScene::kStartButtonName)
      ->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::EaseSineIn::create(engine::ScaleTo::create(kPulseHalf, kPulseSmall)),
          engine::EaseSineOut::create(engine::ScaleTo::create(kPulseHalf, kPulseLarge)))));
}

void TitlePanel::addCounters(const Progress& progress) {
  using namespace TitleLayout;
  auto& collected = addText(std::to_string(progress.collected), kCountSize, kCollectedCountAt);
  collected.setName(kCollectedCountName);
  collected.setAlignment(engine::TextAlign::Right);
  // Anchored at its right edge, so going from 9 to 10 widens the count to the left, away from the
  // "/88" beside it.
  collected.setAnchorPoint({1, 0.5f});
  addText("/88", kTotalSize, kCollectionTotalAt);

  wallpaperCount_ = &addText(std::to_string(progress.wallpapers), kCountSize, kWallpaperCountAt);
  wallpaperCount_->setName(kWallpaperCountName);
  wallpaperCount_->setAlignment(engine::TextAlign::Right);
  wallpaperCount_->setAnchorPoint({1, 0.5f});
  addText("/20", kTotalSize, kWallpaperTotalAt);

  level_ = &addText(levelText(progress.level), kCountSize, kLevelAt);
  level_->setName(kLevelName);
  // Anchored at the left edge: longer text runs to the right from a fixed start.
  level_->setAnchorPoint({0, 0.5f});
  title_ = &addText(progress.title, kCountSize, kTitleAt);
  title_->setName(kTitleName);
  title_->setAnchorPoint({0, 0.5f});
}

engine::Label& TitlePanel::addText(const std::string& text, float size, engine::Vec2 aboveBottom) {
  auto& label = add(engine::Label::createWithTTF(text, ScreenText::kFont, size));
  label.setColor(kCounterColour);
  label.setPosition(aboveBottom.x, bottom_ + aboveBottom.y);
  return label;
}

// Changes the text alone; whether the completion mark is there was decided when the panel was
// built.
void TitlePanel::showWallpaperCount(int wallpapers) {
  wallpaperCount_->setString(std::to_string(wallpapers));
}

void TitlePanel::showLevel(int level, const std::string& title) {
  level_->setString(levelText(level));
  title_->setString(title);
}
