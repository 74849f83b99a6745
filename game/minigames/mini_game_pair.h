#pragma once

#include "engine/node_handle.h"
#include "engine/scene.h"
#include "minigames/mini_game_frame.h"

#include <memory>
#include <string>

/// Mini-game 2, pairs: 24 pictures, each on two cells, around a fixed ornament in the centre.
/// The player taps a picture, which rocks while held, then its twin; each matched pair scores
/// a point, a different second picture ends the game. After all 12 pairs a new board with the
/// next picture group is dealt. Groups and deals are drawn from the process-wide random
/// source.
class MiniGamePair : public MiniGameFrame {
 public:
  MiniGamePair();
  static std::unique_ptr<engine::Scene> createScene();

  void createGameBoard() override;
  void reloadCurrentBoard() override;
  void menuItemCallback(engine::MenuItem& sender) override;

  int pictureGroup() const { return pictureGroup_; }
  bool isHolding() const { return isHolding_; }
  /// The held picture's name (its picture number); empty while none is held.
  const std::string& heldPictureNumber() const { return heldPictureNumber_; }

 protected:
  void beforeEndGame() override;

 private:
  void addOrnament();
  void addPictureCell(int tag);
  /// Deals the current group's pictures over the picture cells.
  void dealPictures();
  void hold(engine::MenuItem& button, engine::Node& picture);
  /// Stops the held pair's rocking and sets both straight again.
  void stopRocking();
  void letGo();

  int pictureGroup_ = 0;
  engine::NodeHandle heldPicture_;
  engine::NodeHandle heldButton_;
  bool isHolding_ = false;
  std::string heldPictureNumber_;
};
