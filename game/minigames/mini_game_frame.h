#pragma once

#include "dialogs/reward_chain.h"
#include "engine/layer_color.h"
#include "engine/node_handle.h"
#include "minigames/mini_game_variant.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Layer;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

/// The frame both timed mini-games share, as the base of their screens: the header with
/// score, time and high score, the tutorial, the count-down, 30 seconds of play, the end by a
/// wrong tap or time-out with the high score and the A-POINT bonus, the close button, and the
/// way back to the title screen. Each game adds its board (`createGameBoard`) and its rule
/// for a tapped cell (`menuItemCallback`).
///
/// `isPlaying` holds only between the end of the count-down and the end of the game, and it
/// gates the timer, the board and the close button; it is cleared before a game ends, so the
/// timer, the board and the close button cannot end one game twice. Main thread only.
class MiniGameFrame : public engine::LayerColor {
 public:
  // Node names (tags) of the frame's overlays.
  static constexpr const char* kTutorialTag = "tuto_dialog";
  static constexpr const char* kCloseTag = "close_dialog";
  static constexpr const char* kMarksTag = "selectWrong_dialog";
  static constexpr const char* kEndTag = "endGame_dialog";
  // Node names of the pieces that change.
  static constexpr const char* kCloseButtonName = "close_button";
  static constexpr const char* kScoreLabelName = "score_label";
  static constexpr const char* kTimeLabelName = "time_label";
  static constexpr const char* kHighScoreLabelName = "highscore_label";
  static constexpr const char* kBoardMenuName = "board_menu";
  static constexpr const char* kPictureLayerName = "picture_layer";
  static constexpr const char* kCountDownName = "count_down";

  /// Seconds of play.
  static constexpr float kPlaySeconds = 30.0f;
  /// Seconds the marks show before the end dialog.
  static constexpr float kMarksSeconds = 2.0f;

  ~MiniGameFrame() override;
  std::string className() const override { return variant_.screenName; }

  // --- The course of a game. ----------------------------------------------------------------
  /// How to play; its button starts the count-down.
  void showTutoDialog();
  /// 3, 2, 1 and the start picture; play begins 4.8 s after it is called.
  void showCountDown();
  /// Shows the board and starts the clock.
  void startGame();
  /// The timer, while playing: at 0 the game ends by time-out.
  void update(float dt) override;
  /// The close button: ignored unless playing; else the game stops without a bonus.
  void menuStartCallback();
  void showCloseDialog();
  /// Ends the game: high score, bonus, interstitial pacing, then the marks for 2 s and the
  /// end dialog. A game ends once; later calls do nothing.
  void handleEndGame();
  /// The end dialog; its button leaves the screen or credits `bonus` (when 1 or more).
  void showEndGameDialog(int bonus);

  // --- A-POINT gains: the mini-games' reward chain (level-ups, then the mini-game and
  // wallpaper notices together, no balance limit), which leaves the screen at its end. -----
  void addApoint(const int& amount, bool noHistory);
  RewardChain& rewardChain() { return rewardChain_; }

  // --- The board of each game. --------------------------------------------------------------
  /// Builds the hidden board; called once while the screen is built.
  virtual void createGameBoard() = 0;
  /// The next board, at once, while the game goes on.
  virtual void reloadCurrentBoard() = 0;
  /// A cell was tapped; its tag is the cell. Ignored unless playing.
  virtual void menuItemCallback(engine::MenuItem& sender) = 0;

  int score() const { return score_; }
  /// Seconds of play left; exactly 0 once time ran out.
  float timeLeft() const { return timeLeft_; }
  bool isPlaying() const { return isPlaying_; }
  bool hasEnded() const { return ended_; }
  engine::Menu& boardMenu() const { return *boardMenu_; }
  engine::Layer& pictureLayer() const { return *pictureLayer_; }

 protected:
  explicit MiniGameFrame(const MiniGameVariant& variant);

  /// Builds the whole screen; each game's constructor calls it last, once its board can be
  /// built.
  void buildScreen();
  /// The empty, hidden board menu and picture layer, for `createGameBoard` to fill.
  void addBoardLayers();
  /// One more point, shown at once; the new score.
  int scorePoint();
  /// A tap on a wrong cell ends the game with the cross.
  void endByWrongTap();
  /// Runs first when the game ends (the pairs game stops its held pair).
  virtual void beforeEndGame() {}

 private:
  void playMusicLater();
  void addCloseButton();
  void addHeader();
  engine::Label& addHeaderLabel(const std::string& text, float size, engine::Vec2 at,
                                const char* name);
  void countDownStep(engine::NodeHandle picture);
  void sendInStartPicture(engine::Sprite& picture);
  void showMarks(int bonus);
  void openFrameDialog(const char* tag, const std::string& title, const std::string& body,
                       std::function<void()> onButton);
  void storeHighScore();
  /// Back to the title screen, once.
  void leaveToTitle();
  RewardChainHooks chainHooks();

  const MiniGameVariant& variant_;
  RewardChain rewardChain_;
  engine::Menu* boardMenu_ = nullptr;      ///< owned as a child
  engine::Layer* pictureLayer_ = nullptr;  ///< owned as a child
  engine::Label* timeLabel_ = nullptr;     ///< owned as a child
  engine::Label* scoreLabel_ = nullptr;    ///< owned as a child
  int score_ = 0;
  float timeLeft_ = kPlaySeconds;
  bool isPlaying_ = false;
  bool ended_ = false;
  bool leaving_ = false;
};
