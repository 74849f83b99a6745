/*
 * Runs the lucky day in two steps: a picture that is itself a button, then a notice with the drawn
 * amount. A tap closes the picture and opens the notice, whose OK hands the amount to the reward
 * chain. Both overlays are reported to the chain as its open notice.
 */
#include "dialogs/lucky_draw.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/dialog_overlay.h"
#include "dialogs/lucky_amount_table.h"
#include "dialogs/milestone_looks.h"
#include "dialogs/notice_setup.h"
#include "dialogs/reward_chain.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/random.h"

#include <random>

namespace {

constexpr uint8_t kPictureDim = 50;

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

LuckyDraw::LuckyDraw(engine::Node& screen, RewardChain& chain) : screen_(screen), chain_(chain) {}

void LuckyDraw::showDialogLucky() {
  DialogOverlay* overlay =
      DialogOverlay::open(screen_, {kPictureTag, kPictureZOrder, kPictureDim, {}});
  // A second call while the picture is up neither registers it again nor replays the sound.
  if (overlay == nullptr) return;
  // Counted as the chain's open notice, so a harvest meanwhile keeps its notices till after.
  chain_.holdWhileShown(*overlay);
  overlay->add(engine::ImageButton::create("lucky.png", "lucky.png", [this] { menuLucky(); }))
      .setPosition(320, 568);
  playEffect("lucky.wav");
}

void LuckyDraw::menuLucky() {
  if (DialogOverlay* overlay = DialogOverlay::find(screen_, kPictureTag)) {
    overlay->dismiss("click.wav");
  }
  showDialogLuckyGetPoint();
}

void LuckyDraw::showDialogLuckyGetPoint() {
  // Drawn once and captured by value, so the amount credited on OK is the one the text shows.
  const int amount = drawAmount();
  const NoticeLook& look = milestone_looks::kLuckyAmount;
  AlertDialog* notice =
      AlertDialog::open(screen_, noticeSetup(look, look.title, fillIn(look.body, amount),
                                             [this, amount] { chain_.addApoint(amount, false); }));
  // The notice is opened directly on the screen, not through the chain, so it has to be registered
  // here.
  if (notice != nullptr) chain_.holdWhileShown(*notice);
}

int LuckyDraw::drawAmount() {
  // The highest roll asked for is 99, the last one the bands cover.
  return lucky_amounts::amountFor(
      engine::drawBetween(engine::sharedRandom(), 0, lucky_amounts::kRollCount - 1));
}
