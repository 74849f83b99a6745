// The end of a mini-game: high score, bonus and interstitial pacing, the marks over the board,
// the end dialog, the bonus through the reward chain, and the way back to the title screen.
#include "dialogs/dialog_overlay.h"
#include "dialogs/notice_setup.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/sprite.h"
#include "minigames/mini_game_bonus.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_layout.h"
#include "minigames/mini_game_texts.h"
#include "native/connect_native.h"
#include "screen_kit/interstitial_ads.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"

void MiniGameFrame::handleEndGame() {
  if (ended_) return;
  // Set before anything else runs, so a call coming in from beforeEndGame or later returns at
  // once.
  ended_ = true;
  beforeEndGame();
  storeHighScore();
  // One point already pays, as 0.65 rounds to 1, so only a score of 0 gives no bonus.
  const int bonus = MiniGameBonus::forScore(score_);
  // Only games that pay a bonus count toward the interstitial.
  if (bonus >= 1) InterstitialAds::countMiniGameBonusPlay();
  showMarks(bonus);
}

void MiniGameFrame::storeHighScore() {
  engine::KvStore& store = engine::KvStore::shared();
  // Only a better score is written. A missing key counts as 0, so a first game without points
  // stores nothing.
  if (store.getInt(variant_.highScoreKey, 0) < score_) store.setInt(variant_.highScoreKey, score_);
}

void MiniGameFrame::showMarks(int bonus) {
  using namespace MiniGameLayout;
  DialogOverlay* marks = DialogOverlay::open(*this, {kMarksTag, kDialogZ, kDialogDim, {}});
  if (marks == nullptr) return;
  // The exact comparison works because update assigns a plain 0 at time-out; a wrong tap leaves
  // the remaining time above 0.
  const bool timedOut = timeLeft_ == 0;
  marks->add(engine::Sprite::create(timedOut ? "time_out.png" : "x.png")).setPosition(kMarkAt);
  if (timedOut) engine::audio().playEffect("timeover.wav");
  marks->runAction(engine::Sequence::create(engine::DelayTime::create(kMarksSeconds),
                                            engine::CallFunc::create([this, bonus] {
                                              // The end dialog opens before the marks are removed,
                                              // so an overlay covers the board throughout.
                                              showEndGameDialog(bonus);
                                              DialogOverlay::removeFrom(*this, kMarksTag);
                                            })));
}

void MiniGameFrame::showEndGameDialog(int bonus) {
  if (bonus > 0) engine::audio().playEffect("minigameend.wav");
  if (bonus <= 0) {
    openFrameDialog(kEndTag, MiniGameText::kNoBonusTitle, MiniGameText::kNoBonusBody,
                    [this] { leaveToTitle(); });
    return;
  }
  // Leaving is not requested here: the button starts the reward chain, whose leaveScreen hook
  // calls leaveToTitle after its notices.
  openFrameDialog(kEndTag, MiniGameText::kBonusTitle, fillIn(MiniGameText::kBonusBody, bonus),
                  [this, bonus] { addApoint(bonus, false); });
}

void MiniGameFrame::addApoint(const int& amount, bool noHistory) {
  rewardChain_.addApoint(amount, noHistory);
}

void MiniGameFrame::leaveToTitle() {
  // The close dialog, the end dialog without a bonus and the reward chain all lead here; the flag
  // lets only the first call change the screen.
  if (leaving_) return;
  leaving_ = true;
  // The negative numbers match the 1 and 2 passed in buildScreen.
  ConnectNative::setAd(-1);
  ConnectNative::setAd(-2);
  engine::audio().stopMusic();
  ScreenChange::to(ScreenName::kTitleScene);
}
