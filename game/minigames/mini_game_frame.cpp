// The mini-game frame. Sections: building the screen; the tutorial and the count-down; play
// and the timer; the close button. The end of a game is in mini_game_frame_end.cpp.
#include "minigames/mini_game_frame.h"

#include "dialogs/alert_dialog.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "minigames/mini_game_layout.h"
#include "minigames/mini_game_texts.h"
#include "native/connect_native.h"
#include "screen_kit/screen_backdrop.h"

#include <cstdio>
#include <utility>

namespace {

constexpr const char* kMusic = "minigame.wav";
constexpr float kMusicDelay = 1.0f;
constexpr const char* kMusicKey = "minigameMusic";
constexpr const char* kClick = "click.wav";
constexpr const char* kCountDownSound = "countdown.wav";
constexpr const char* kStartSound = "minigamestart.wav";
constexpr int kPlayedFlag = 1;

// The count-down: a first wait, then four steps a second apart, counting the picture's tag
// down from 3; step 0 sends in the start picture.
constexpr float kCountDownWait = 0.3f;
constexpr float kCountDownStepSeconds = 1.0f;
constexpr int kCountDownSteps = 4;
constexpr int kCountDownFirstTag = 3;
constexpr float kStartMoveSeconds = 0.4f;
constexpr float kStartHoldSeconds = 0.5f;
constexpr float kStartAfterSeconds = 0.2f;

// Pads to two digits without cutting longer numbers: 7 gives "07", 100 gives "100".
std::string twoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Five characters at least, two of them decimals: 30 gives "30.00" and 9.5 gives "09.50", so the
// text keeps its length during play.
std::string timeText(float seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%05.2f", static_cast<double>(seconds));
  return text;
}

const char* countDownPicture(int tag) {
  switch (tag) {
    case 3:
      return "count_3.png";
    case 2:
      return "count_2.png";
    default:
      return "count_1.png";
  }
}

}  // namespace

// --- Building the screen. ---------------------------------------------------------------------

MiniGameFrame::MiniGameFrame(const MiniGameVariant& variant)
    : engine::LayerColor(engine::Color4B{255, 255, 255, 255}),
      variant_(variant),
      rewardChain_(*this, RewardChainOptions::miniGame(), chainHooks()) {}

MiniGameFrame::~MiniGameFrame() = default;

// Runs while the constructor is still initialising members, so it may only capture `this`; the
// hook uses the frame later, when the chain has finished.
RewardChainHooks MiniGameFrame::chainHooks() {
  RewardChainHooks hooks;
  hooks.leaveScreen = [this] { leaveToTitle(); };
  return hooks;
}

// Kept out of the base constructor because createGameBoard is pure virtual and needs the derived
// game to exist. createGameBoard must leave the board menu and picture layer set, since startGame
// uses both. Updates are scheduled here already, but update does nothing until play starts.
void MiniGameFrame::buildScreen() {
  ScreenBackdrop::addTo(*this);
  playMusicLater();
  addCloseButton();
  addHeader();
  createGameBoard();
  showTutoDialog();
  ConnectNative::setAd(1);
  ConnectNative::setAd(2);
  scheduleUpdate();
  // Opening the screen is enough to count as played.
  engine::KvStore::shared().setInt(variant_.playedKey, kPlayedFlag);
}

void MiniGameFrame::playMusicLater() {
  // Silences the previous screen's music at once; the game's own follows a second later.
  engine::audio().stopMusic();
  scheduleOnce([](float) { engine::audio().playMusic(kMusic, true); }, kMusicDelay, kMusicKey);
}

void MiniGameFrame::addCloseButton() {
  using namespace MiniGameLayout;
  auto close = engine::MenuItemImage::create(kCloseOff, kCloseOn, [this] { menuStartCallback(); });
  close->setPosition(kClose);
  close->setName(kCloseButtonName);
  add(engine::Menu::create(std::move(close)), kCloseZ);
}

void MiniGameFrame::addHeader() {
  using namespace MiniGameLayout;
  add(engine::Sprite::create(kScoreFrame)).setPosition(kScoreFrameAt);
  scoreLabel_ = &addHeaderLabel(twoDigits(score_), kScoreSize, kScoreAt, kScoreLabelName);
  // Anchored at the bottom left, so the text grows to the right and its first digit stays put when
  // the score changes.
  scoreLabel_->setAnchorPoint({0, 0});
  add(engine::Sprite::create(variant_.titleImage)).setPosition(kTitleAt);
  add(engine::Sprite::create(kHighScoreFrame)).setPosition(kHighScoreFrameAt);
  // Read once, while the header is built; a new record set in this game does not change this
  // label.
  const int highScore = engine::KvStore::shared().getInt(variant_.highScoreKey, 0);
  addHeaderLabel(std::to_string(highScore), kHighScoreSize, kHighScoreAt, kHighScoreLabelName);
  add(engine::Sprite::create(kTimeFrame)).setPosition(kTimeFrameAt);
  timeLabel_ = &addHeaderLabel(timeText(timeLeft_), kTimeSize, kTimeAt, kTimeLabelName);
  timeLabel_->setAnchorPoint({0, 0});
  auto& strip = add(engine::Sprite::create(kBottomStrip));
  strip.setAnchorPoint({0, 0});
  strip.setPosition(0, 0);
}

engine::Label& MiniGameFrame::addHeaderLabel(const std::string& text, float size, engine::Vec2 at,
                                             const char* name) {
  auto& label = add(engine::Label::createWithTTF(text, MiniGameLayout::kFont, size), 0, name);
  label.setColor(MiniGameLayout::kTextColour);
  label.setPosition(at);
  return label;
}

// Both layers start hidden, so the board cannot be seen or studied during the tutorial and the
// count-down; startGame shows them together.
void MiniGameFrame::addBoardLayers() {
  boardMenu_ = &add(std::make_unique<engine::Menu>(), MiniGameLayout::kBoardZ, kBoardMenuName);
  boardMenu_->setPosition(0, 0);
  boardMenu_->setVisible(false);
  pictureLayer_ =
      &add(std::make_unique<engine::Layer>(), MiniGameLayout::kBoardZ, kPictureLayerName);
  pictureLayer_->setVisible(false);
}

// One look for the tutorial, close and end dialogs. `onButton` is the only way on from each of
// them, so it has to lead to the count-down, the reward chain or the title.
void MiniGameFrame::openFrameDialog(const char* tag, const std::string& title,
                                    const std::string& body, std::function<void()> onButton) {
  using namespace MiniGameLayout;
  AlertDialogSetup setup = okNotice(tag, kDialogZ, kDialogDim, title, body, std::move(onButton));
  setup.stretch = kDialogStretch;
  setup.bodyLineHeight = kDialogLineHeight;
  setup.bodyOffsetY = kDialogBodyOffsetY;
  AlertDialog::open(*this, std::move(setup));
}

// --- The tutorial and the count-down. ---------------------------------------------------------

void MiniGameFrame::showTutoDialog() {
  openFrameDialog(kTutorialTag, variant_.tutorialTitle, variant_.tutorialBody,
                  [this] { showCountDown(); });
}

void MiniGameFrame::showCountDown() {
  // Created without a texture; the first countDownStep supplies it after the short wait.
  auto& picture =
      add(std::make_unique<engine::Sprite>(), MiniGameLayout::kCountDownZ, kCountDownName);
  picture.setTag(kCountDownFirstTag);
  picture.setPosition(MiniGameLayout::kCountDownAt);
  // The steps run as an action of the frame, not of the picture, so they hold a handle and check
  // it each time instead of trusting a raw pointer.
  const engine::NodeHandle handle = picture.handle();
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kCountDownWait),
      engine::Repeat::create(
          engine::Sequence::create(
              engine::CallFunc::create([this, handle] { countDownStep(handle); }),
              engine::DelayTime::create(kCountDownStepSeconds)),
          kCountDownSteps)));
}

// The tag is the counter. The four calls find 3, 2, 1 and 0: the first three show that number with
// a sound, the last sends in the start picture. They fall 0.3, 1.3, 2.3 and 3.3 s after
// showCountDown.
void MiniGameFrame::countDownStep(engine::NodeHandle handle) {
  auto* picture = handle.as<engine::Sprite>();
  if (picture == nullptr) return;
  const int tag = picture->tag();
  picture->setTag(tag - 1);
  if (tag > 0) {
    engine::audio().playEffect(kCountDownSound);
    picture->setTexture(countDownPicture(tag));
  } else {
    sendInStartPicture(*picture);
  }
}

// Reuses the count-down picture: it jumps to x 940, slides to the centre, waits, and slides out to
// the left. The sequence lasts 0.4 + 0.5 + 0.4 + 0.2 = 1.5 s, so play begins at 3.3 + 1.5 = 4.8 s.
// The picture removes itself only after startGame has run.
void MiniGameFrame::sendInStartPicture(engine::Sprite& picture) {
  using namespace MiniGameLayout;
  picture.setPosition(kStartEntersFromX, picture.position().y);
  picture.setTexture("start.png");
  picture.runAction(engine::Sequence::create(
      engine::EaseBackOut::create(engine::MoveTo::create(kStartMoveSeconds, kStartCentre)),
      engine::DelayTime::create(kStartHoldSeconds),
      engine::EaseBackIn::create(engine::MoveTo::create(kStartMoveSeconds, kStartLeavesTo)),
      engine::DelayTime::create(kStartAfterSeconds),
      engine::CallFunc::create([this] { startGame(); }), engine::RemoveSelf::create()));
}

// --- Play and the timer. ----------------------------------------------------------------------

void MiniGameFrame::startGame() {
  engine::audio().playEffect(kStartSound);
  boardMenu_->setVisible(true);
  pictureLayer_->setVisible(true);
  // From here on the timer runs and the close button answers.
  isPlaying_ = true;
}

void MiniGameFrame::update(float dt) {
  if (!isPlaying_) return;
  // The last frame usually overshoots: 0.01 s left and a dt of 0.016 give -0.006. The branch below
  // then writes "00.00" and sets the time to exactly 0, which showMarks compares against to tell a
  // time-out from a wrong tap. The time must therefore be set before handleEndGame.
  timeLeft_ -= dt;
  if (timeLeft_ > 0) {
    timeLabel_->setString(timeText(timeLeft_));
    return;
  }
  timeLabel_->setString("00.00");
  isPlaying_ = false;
  timeLeft_ = 0;
  handleEndGame();
}

int MiniGameFrame::scorePoint() {
  ++score_;
  scoreLabel_->setString(twoDigits(score_));
  return score_;
}

void MiniGameFrame::endByWrongTap() {
  engine::audio().playEffect("tsuuchi.wav");
  // Cleared first so the timer cannot end the same game again. The time left stays above 0, which
  // makes showMarks choose the cross.
  isPlaying_ = false;
  handleEndGame();
}

// --- The close button. ------------------------------------------------------------------------

void MiniGameFrame::menuStartCallback() {
  // Also ignores taps during the tutorial, the count-down and after the end, when a dialog or the
  // start sequence is already in charge.
  if (!isPlaying_) return;
  // The timer stops here; no high score and no bonus for a game given up.
  isPlaying_ = false;
  // There is no way back into play: the dialog's button goes straight to the title, and
  // handleEndGame is not run.
  showCloseDialog();
}

void MiniGameFrame::showCloseDialog() {
  engine::audio().playEffect(kClick);
  openFrameDialog(kCloseTag, MiniGameText::kNoBonusTitle, MiniGameText::kClosedBody,
                  [this] { leaveToTitle(); });
}
