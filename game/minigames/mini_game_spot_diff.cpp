/*
 * Shows the problem held by board_ on the grid and judges each tap on its own. SpotDiffBoard
 * decides which picture belongs to which cell, and the sprites only mirror it. After a find,
 * board_ moves on first and showBoardPictures then repaints the same sprites, so the nodes are
 * created once. The tag links a button, its sprite and the board's cell index.
 */
#include "minigames/mini_game_spot_diff.h"

#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "minigames/board_cells.h"
#include "minigames/mini_game_variant.h"
#include "screen_kit/screen_scene.h"

#include <string>

namespace {

constexpr const char* kLogTag = "MiniGameSpotDiff";
constexpr const char* kCellOff = "button_off.png";
constexpr const char* kCellOn = "button_on.png";
constexpr int kPictureZ = 1;

}  // namespace

// board_ must be ready before buildScreen, because createGameBoard reads it to choose the
// pictures.
MiniGameSpotDiff::MiniGameSpotDiff()
    : MiniGameFrame(mini_game_variants::kSpotDiff), board_(engine::sharedRandom()) {
  buildScreen();
}

std::unique_ptr<engine::Scene> MiniGameSpotDiff::createScene() {
  return makeScreenScene<MiniGameSpotDiff>();
}

void MiniGameSpotDiff::createGameBoard() {
  addBoardLayers();
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    auto& button = boardMenu().add(engine::MenuItemImage::create(kCellOff, kCellOn, {}));
    button.setCallback([this, &button] { menuItemCallback(button); });
    button.setTag(tag);
    button.setPosition(board_cells::centreOf(tag));
    auto& picture = pictureLayer().add(engine::Sprite::create({}), kPictureZ);
    picture.setTag(tag);
    picture.setPosition(board_cells::centreOf(tag));
  }
  showBoardPictures();
}

void MiniGameSpotDiff::reloadCurrentBoard() {
  board_.next(engine::sharedRandom());
  showBoardPictures();
}

void MiniGameSpotDiff::showBoardPictures() {
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    auto* picture = dynamic_cast<engine::Sprite*>(pictureLayer().getChildByTag(tag));
    if (picture != nullptr) picture->setTexture(board_cells::pictureFile(board_.pictureOf(tag)));
  }
}

void MiniGameSpotDiff::menuItemCallback(engine::MenuItem& sender) {
  if (!isPlaying()) return;
  const int tag = sender.tag();
  engine::log(kLogTag, "===index = " + std::to_string(tag));
  // The return matters: without it a wrong tap would go on to score and load a new problem.
  if (tag != board_.oddCellIndex()) {
    endByWrongTap();
    return;
  }
  engine::audio().playEffect("growth1.mp3");
  scorePoint();
  reloadCurrentBoard();
}
