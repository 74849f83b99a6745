/*
 * Builds a board of buttons, each picture cell with a sprite at the same spot, and judges taps in
 * pairs. A button and its picture share the cell's tag, and the picture's name carries its dealt
 * number, by which two taps are compared. The first tap goes through hold, which keeps handles to
 * both nodes and the number; the second scores or ends the game, and letGo then returns to the
 * state with nothing held. Rocking has to be stopped before letGo, since stopRocking finds the
 * nodes through those handles.
 */
#include "minigames/mini_game_pair.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "minigames/board_cells.h"
#include "minigames/mini_game_variant.h"
#include "minigames/pair_deal.h"
#include "screen_kit/screen_scene.h"

#include <array>

namespace {

constexpr const char* kLogTag = "MiniGamePair";
constexpr const char* kOrnament = "cbutton_00.png";
constexpr const char* kCellOff = "cbutton_off.png";
constexpr const char* kCellOn = "cbutton_on.png";
/// A tapped cell shows this until the next board: disabled, it keeps the pressed look.
constexpr const char* kCellTaken = "cbutton_on.png";
constexpr int kPictureZ = 1;

// A held cell rocks from side to side: turned at once, then to -10 and +10 degrees and back.
constexpr float kHeldButtonTurn = 5;
constexpr float kHeldPictureTurn = 20;
constexpr float kRockDegrees = 10;
constexpr float kRockSeconds = 0.3f;

// Each call builds a new action, because a unique_ptr can be handed to one node only; button and
// picture therefore get one each. A full swing lasts 0.6 seconds.
std::unique_ptr<engine::Action> rocking() {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::EaseSineInOut::create(engine::RotateTo::create(kRockSeconds, -kRockDegrees)),
      engine::EaseSineInOut::create(engine::RotateTo::create(kRockSeconds, kRockDegrees))));
}

// Resetting the angle is needed as well, since stopping the actions leaves the node wherever the
// swing had brought it. A handle that yields no node is skipped.
void standStill(engine::NodeHandle handle) {
  if (engine::Node* node = handle.get()) {
    node->stopAllActions();
    node->setRotation(0);
  }
}

}  // namespace

// The screen is built once the base is complete: virtual calls made from a base constructor would
// not reach the overrides of this class.
MiniGamePair::MiniGamePair() : MiniGameFrame(mini_game_variants::kPair) { buildScreen(); }

std::unique_ptr<engine::Scene> MiniGamePair::createScene() {
  return makeScreenScene<MiniGamePair>();
}

// --- The board. -------------------------------------------------------------------------------

void MiniGamePair::createGameBoard() {
  addBoardLayers();
  pictureGroup_ = pair_deal::drawGroup(engine::sharedRandom());
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    if (tag == board_cells::kCentre) {
      addOrnament();
    } else {
      addPictureCell(tag);
    }
  }
  dealPictures();
}

void MiniGamePair::addOrnament() {
  auto& ornament = boardMenu().add(engine::MenuItemImage::create(kOrnament, kOrnament, {}));
  ornament.setTag(board_cells::kCentre);
  ornament.setPosition(board_cells::centreOf(board_cells::kCentre));
}

void MiniGamePair::addPictureCell(int tag) {
  auto& button = boardMenu().add(engine::MenuItemImage::create(kCellOff, kCellOn, kCellTaken, {}));
  // The callback is kept by the button it refers to, so the captured reference lasts as long as
  // the callback does.
  button.setCallback([this, &button] { menuItemCallback(button); });
  button.setTag(tag);
  button.setPosition(board_cells::centreOf(tag));
  // Created without a picture; dealPictures finds it by tag and fills it in.
  auto& picture = pictureLayer().add(engine::Sprite::create({}), kPictureZ);
  picture.setTag(tag);
  picture.setPosition(board_cells::centreOf(tag));
}

void MiniGamePair::dealPictures() {
  const std::array<int, pair_deal::kPictureCells> numbers =
      pair_deal::deal(pictureGroup_, engine::sharedRandom());
  std::size_t next = 0;
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    if (tag == board_cells::kCentre) continue;
    // Taken before the lookup, so a cell without a sprite still uses up its number and later cells
    // keep theirs.
    const int number = numbers[next++];
    if (auto* picture = dynamic_cast<engine::Sprite*>(pictureLayer().getChildByTag(tag))) {
      picture->setTexture(board_cells::pictureFile(number));
      picture->setName(std::to_string(number));
    }
  }
}

void MiniGamePair::reloadCurrentBoard() {
  pictureGroup_ = pair_deal::nextGroup(pictureGroup_);
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    if (tag == board_cells::kCentre) continue;
    if (auto* button = dynamic_cast<engine::MenuItem*>(boardMenu().getChildByTag(tag))) {
      button->setEnabled(true);
    }
  }
  dealPictures();
  letGo();
}

// --- Taps. ------------------------------------------------------------------------------------

void MiniGamePair::menuItemCallback(engine::MenuItem& sender) {
  if (!isPlaying()) return;
  // A tapped cell cannot be tapped again on this board.
  sender.setEnabled(false);
  engine::Node* picture = pictureLayer().getChildByTag(sender.tag());
  const std::string name = picture != nullptr ? picture->name() : std::string{};
  engine::log(kLogTag, "===index = " + std::to_string(sender.tag()) + ", imageIndex=" + name);
  if (!isHolding_) {
    if (picture != nullptr) hold(sender, *picture);
    return;
  }
  if (name != heldPictureNumber_) {
    endByWrongTap();
  } else {
    // Must come before the reload and letGo, both of which drop the handles.
    stopRocking();
    engine::audio().playEffect("growth1.mp3");
    // A result of 12 or 24 completes a board, while 7 leaves it in place. The reload enables the
    // cell just tapped too, so the disabling has to happen before it.
    if (scorePoint() % pair_deal::kPairCount == 0) reloadCurrentBoard();
  }
  letGo();
}

void MiniGamePair::hold(engine::MenuItem& button, engine::Node& picture) {
  button.setRotation(kHeldButtonTurn);
  picture.setRotation(kHeldPictureTurn);
  button.runAction(rocking());
  picture.runAction(rocking());
  heldPicture_ = picture.handle();
  heldButton_ = button.handle();
  heldPictureNumber_ = picture.name();
  isHolding_ = true;
}

void MiniGamePair::stopRocking() {
  standStill(heldButton_);
  standStill(heldPicture_);
}

void MiniGamePair::letGo() {
  heldButton_ = {};
  heldPicture_ = {};
  heldPictureNumber_.clear();
  isHolding_ = false;
}

void MiniGamePair::beforeEndGame() { stopRocking(); }
