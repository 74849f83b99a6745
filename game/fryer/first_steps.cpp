/*
 * Guides the player's first moves: the item tab pulses while the fryer is empty and no seed is
 * chosen, and a card shows the chosen seed. Both nodes are held by handle and looked up on each
 * use, so a missing one is skipped.
 */
#include "fryer/first_steps.h"

#include "engine/actions.h"
#include "engine/sprite.h"
#include "fryer/seed_prices.h"

#include <array>

namespace {

/// On the wooden counter in front of the fryer, left of the item tab's column.
constexpr engine::Vec2 kChosenSeedAt = {500, 86};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalfSeconds = 0.45f;

/// By the choice made on the item screen: normal, cool, special.
constexpr std::array<const char*, 3> kChosenSeedCards = {
    "chosen_seed_normal.png", "chosen_seed_cool.png", "chosen_seed_special.png"};

std::unique_ptr<engine::Sprite> chosenSeedCard() {
  auto card = engine::Sprite::create(kChosenSeedCards[0]);
  card->setPosition(kChosenSeedAt);
  // Hidden until show() finds a valid choice; the normal picture is only a starting value.
  card->setVisible(false);
  return card;
}

std::unique_ptr<engine::Action> pulse() {
  auto action = engine::RepeatForever::create(engine::Sequence::create(
      engine::EaseSineOut::create(engine::ScaleTo::create(kPulseHalfSeconds, kPulseScale)),
      engine::EaseSineIn::create(engine::ScaleTo::create(kPulseHalfSeconds, 1.0f))));
  // The tag lets setPulsing() stop this action and leave others on the tab running.
  action->setTag(FirstSteps::kPulseActionTag);
  return action;
}

}  // namespace

FirstSteps::FirstSteps(engine::Node& screen, engine::Node& itemTab)
    : itemTab_(itemTab.handle()),
      chosenSeed_(screen.add(chosenSeedCard(), 0, kChosenSeedName).handle()) {}

void FirstSteps::show(int selectedSeed, bool fryerEmpty) {
  setPulsing(fryerEmpty && selectedSeed == -1);
  auto* card = dynamic_cast<engine::Sprite*>(chosenSeed_.get());
  if (card == nullptr) return;
  const bool chosen = seedOfferFor(selectedSeed).has_value();
  card->setVisible(chosen);
  // The index relies on seedOfferFor() having a value only for 0 to 2.
  if (chosen) card->setTexture(kChosenSeedCards[std::size_t(selectedSeed)]);
}

void FirstSteps::setPulsing(bool on) {
  engine::Node* tab = itemTab_.get();
  // An unchanged state is ignored, so repeated show() calls do not stack pulses.
  if (tab == nullptr || on == pulsing_) return;
  pulsing_ = on;
  if (on) {
    tab->runAction(pulse());
  } else {
    tab->stopActionByTag(kPulseActionTag);
    // The pulse may stop midway, say at 1.06, so the size is put back.
    tab->setScale(1.0f);
  }
}
