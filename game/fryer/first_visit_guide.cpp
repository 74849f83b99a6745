/*
 * Leads a new player to a first harvest with a hand, a caption and an invisible target node. On
 * each update the current step is worked out afresh from the fryer's characters, chosen seed and
 * item panel, and the display is rebuilt when that step differs from the one shown. One thing is
 * remembered along the way: that a time-left caption has been seen. When the stored harvest count
 * rises above its value at construction, the guide records itself as done and removes itself.
 */
#include "fryer/first_visit_guide.h"

#include "engine/actions.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/sprite.h"
#include "fryer/character.h"
#include "fryer/fryer_positions.h"
#include "fryer/fryer_texts.h"
#include "fryer/item.h"
#include "fryer/main_screen.h"
#include "screen_kit/fryer_fonts.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <vector>

namespace {

// The item tab of the fryer's right edge.
constexpr engine::Vec2 kItemTab{598, 306};
// The caption stands on the wooden counter under the fryer, left of the chosen seed's card,
// clear of the slots, the tabs and the item panel.
constexpr engine::Vec2 kCaptionAt{240, 136};
constexpr float kCaptionWidth = 340;
constexpr float kCaptionSize = 26;
constexpr float kPlatePadding = 12;
constexpr engine::Color4B kPlateColour{74, 44, 23, 225};
constexpr engine::Color3B kCaptionColour{255, 246, 224};
// The hand's fingertip rests this far above what it points at, and bobs this far more.
constexpr float kHandLift = 4;
// With the lift of 4, the hand moves between 4 and 20 points above its target.
constexpr float kBob = 16;
constexpr float kBobSeconds = 0.4f;
// Half the stroke: the hand goes from 70 points left of the target to 70 points right of it.
constexpr float kSwipeReach = 70;
constexpr float kSwipeSeconds = 0.7f;

engine::KvStore& store() { return engine::KvStore::shared(); }

int charactersMade() { return store().getInt(StoreKey::kAmerican, 0); }

// Not growing is not enough: a character that has left its collar or is already harvested must not
// count as ready.
bool isGrown(const Character& character) {
  return !character.isGone() && !character.isHarvested() && !character.isGrowing();
}

// The two moves are relative and cancel out, so the hand bobs around wherever it stood when the
// action started; it has to be positioned first.
std::unique_ptr<engine::Action> bobbing() {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::EaseSineOut::create(engine::MoveBy::create(kBobSeconds, {0, kBob})),
      engine::EaseSineIn::create(engine::MoveBy::create(kBobSeconds, {0, -kBob}))));
}

// Each round first puts the hand back at `from`. The move is relative, so without that reset the
// hand would drift 140 points further right every round.
std::unique_ptr<engine::Action> swiping(engine::Node& hand, engine::Vec2 from) {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::CallFunc::create([shown = hand.handle(), from] {
        if (engine::Node* node = shown.get()) node->setPosition(from);
      }),
      engine::EaseSineInOut::create(engine::MoveBy::create(kSwipeSeconds, {2 * kSwipeReach, 0})),
      engine::DelayTime::create(0.25f)));
}

}  // namespace

void FirstVisitGuide::addTo(Main& fryer) {
  // Either sign is enough to skip the guide: the stored done flag, or a harvest count above zero
  // from play before the flag was set.
  if (store().getInt(StoreKey::kFryerGuideDone, 0) != 0 || charactersMade() > 0) return;
  fryer.add(std::make_unique<FirstVisitGuide>(fryer), kZOrder, kName);
}

FirstVisitGuide::FirstVisitGuide(Main& fryer) : fryer_(fryer), madeAtStart_(charactersMade()) {
  target_ = &add(engine::Node::create(), 0, kTargetName);
  // The 1 by 1 size is a placeholder; `show` fits the plate to its caption before it is seen.
  auto plate = engine::LayerColor::create(kPlateColour, {1, 1});
  plate_ = plate.get();
  add(std::move(plate));
  auto caption = engine::Label::createWithTTF("", kFryerFont, kCaptionSize, {kCaptionWidth, 0},
                                              engine::TextAlign::Center);
  caption->setColor(kCaptionColour);
  caption->setName(kCaptionName);
  plate_->add(std::move(caption));
  auto hand = engine::Sprite::create("guide_hand.png");
  hand->setAnchorPoint({0.5f, 0});
  hand_ = &add(std::move(hand), 1, kHandName);
  // Stays hidden until the first update has checked for covering nodes and chosen a step.
  setVisible(false);
  scheduleUpdate();
}

const char* FirstVisitGuide::captionOf(Step step) {
  switch (step) {
    case Step::OpenItems:
      return FryerText::kGuideOpenItems;
    case Step::ChooseNormalSeed:
      return FryerText::kGuideChooseNormalSeed;
    case Step::PutSeed:
      return FryerText::kGuidePutSeed;
    case Step::TapToSeeTime:
      return FryerText::kGuideTapToSeeTime;
    case Step::Wait:
      return FryerText::kGuideWait;
    case Step::Harvest:
      return FryerText::kGuideHarvest;
  }
  return "";
}

void FirstVisitGuide::update(float) {
  // Checked before anything else, so the guide ends even while a notice covers it.
  if (charactersMade() > madeAtStart_) {
    finish();
    return;
  }
  // The caption lives for only 1.5 s, so seeing it once is latched. The prefix must match the
  // names `fryer_captions::showTimeLeft` gives its plates. The search runs before the covering
  // check, so a caption shown under a notice still counts.
  if (!timeSeen_) {
    for (const engine::Node* child : fryer_.children()) {  // a copy: safe to walk
      if (child->name().starts_with("time_left_")) timeSeen_ = true;
    }
  }
  const bool covered = isCovered();
  setVisible(!covered);
  if (covered) return;
  const Step now = stepNow();
  // Showing restarts the hand's animation, so doing it every frame would freeze the hand at its
  // first position. It also means the target is computed once per step and does not follow later
  // movement.
  if (!shown_ || now != step_) show(now);
}

// The order sets the priority. A grown character wins over all else, and a live one wins over a
// chosen seed: with one character growing and a seed selected, the step is still about the time
// left, not about putting the seed.
FirstVisitGuide::Step FirstVisitGuide::stepNow() {
  const auto& characters = fryer_.characters();
  const auto live = [](const Character* c) { return !c->isGone() && !c->isHarvested(); };
  if (std::any_of(characters.begin(), characters.end(),
                  [](const Character* c) { return isGrown(*c); })) {
    return Step::Harvest;
  }
  if (std::any_of(characters.begin(), characters.end(), live)) {
    return timeSeen_ ? Step::Wait : Step::TapToSeeTime;
  }
  if (fryer_.selectedSeed() >= 0) return Step::PutSeed;
  if (fryer_.itemScreen().isOpen()) return Step::ChooseNormalSeed;
  return Step::OpenItems;
}

bool FirstVisitGuide::isCovered() const {
  const std::vector<engine::Node*> children = fryer_.children();
  // The guide is itself a child of the fryer, but its z-order of 90 is below the limit of 95, so
  // it never counts as covering itself.
  return std::any_of(children.begin(), children.end(), [](const engine::Node* child) {
    return child->localZOrder() >= kFirstCoveringZOrder && child->isVisible();
  });
}

engine::Vec2 FirstVisitGuide::targetOf(Step step) const {
  const auto& characters = fryer_.characters();
  switch (step) {
    case Step::OpenItems:
      return kItemTab;
    case Step::ChooseNormalSeed: {
      const engine::Node& button = fryer_.itemScreen().itemButton(0);
      const engine::Size size = button.contentSize();
      // The button's centre in world space is later used as a position inside the guide, so the
      // guide and the fryer must stay unmoved and unscaled for the hand to land on it.
      return button.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    case Step::PutSeed: {
      // Free slots are read from the stored records, not from the character list. The first
      // unoccupied one is taken; if none is free, slot 0 stands in.
      const SlotRecords::Slots slots = Utils::getFryerSlots();
      for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot].occupied) return kFryerSlotPositions[slot];
      }
      return kFryerSlotPositions[0];
    }
    case Step::TapToSeeTime:
    case Step::Wait:
      for (const Character* c : characters) {
        if (c->isGrowing()) return c->position();
      }
      break;
    case Step::Harvest:
      for (const Character* c : characters) {
        if (isGrown(*c)) return c->position();
      }
      break;
  }
  return kFryerSlotPositions[0];
}

void FirstVisitGuide::show(Step step) {
  step_ = step;
  shown_ = true;
  auto* caption = dynamic_cast<engine::Label*>(plate_->getChildByName(kCaptionName));
  // The text is set before it is measured. A caption of 200 by 30 gives a plate of 224 by 42,
  // whose lower left corner goes to (128, 115) so that its middle is at `kCaptionAt`.
  caption->setString(captionOf(step));
  const engine::Size text = caption->contentSize();
  plate_->setContentSize({text.width + 2 * kPlatePadding, text.height + kPlatePadding});
  caption->setPosition(plate_->contentSize().width / 2, plate_->contentSize().height / 2);
  plate_->setPosition(kCaptionAt.x - plate_->contentSize().width / 2,
                      kCaptionAt.y - plate_->contentSize().height / 2);

  // The item panel slides in: the normal seed's place is known once it is open.
  const engine::Vec2 target = targetOf(step);
  target_->setPosition(target);
  // The previous step's action repeats forever and would go on moving the hand alongside the new
  // one.
  hand_->stopAllActions();
  hand_->setVisible(step != Step::Wait);
  if (step == Step::Harvest) {
    hand_->runAction(swiping(*hand_, {target.x - kSwipeReach, target.y + kHandLift}));
  } else {
    hand_->setPosition(target.x, target.y + kHandLift);
    hand_->runAction(bobbing());
  }
}

void FirstVisitGuide::finish() {
  store().setInt(StoreKey::kFryerGuideDone, 1);
  // Stopping updates keeps this from running twice. The removal is left to an action because this
  // is called from the node's own `update`, which must not destroy the node it is running on.
  unscheduleUpdate();
  runAction(engine::RemoveSelf::create());
}
