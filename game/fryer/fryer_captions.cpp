/*
 * Makes two kinds of passing text for the fryer: the reward that flies to a counter, and the time
 * left above a slot. Each function builds its node, gives it a sequence ending in its own removal
 * and hands it to the screen, so callers have nothing to clean up. Reward captions may overlap,
 * while time captions are named by slot so that a new one can replace the old.
 */
#include "fryer/fryer_captions.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "fryer/fryer_texts.h"
#include "screen_kit/fryer_fonts.h"

#include <algorithm>
#include <cstdio>

namespace fryer_captions {
namespace {

constexpr engine::Color3B kRewardColour = {255, 216, 63};
constexpr engine::Color3B kEdgeColour = {74, 44, 23};
constexpr engine::Color3B kTimeLeftColour = {255, 246, 224};
constexpr engine::Color4B kPlateColour = {74, 44, 23, 215};
constexpr float kRewardSize = 56;
constexpr float kRewardOutline = 3.5f;
/// "+N" swells as it leaves the character, then settles to its size.
constexpr float kRewardPopSeconds = 0.18f;
constexpr float kRewardPopScale = 1.25f;
constexpr float kTimeLeftSize = 24;
constexpr float kPlatePadding = 10;
/// Above the middle of a slot, clear of the finger that tapped it.
constexpr float kTimeLeftRise = 90;

std::unique_ptr<engine::Label> label(const std::string& text, float size, engine::Color3B colour) {
  auto label = engine::Label::createWithTTF(text, kFryerFont, size);
  label->setColor(colour);
  return label;
}

// Slot 3 gives "time_left_3". `FirstVisitGuide` looks for this prefix among the fryer's children,
// so the two must change together.
std::string timeLeftName(int slot) { return "time_left_" + std::to_string(slot); }

}  // namespace

void showReward(engine::Node& screen, engine::Vec2 from, engine::Vec2 to, int amount) {
  auto caption = label("+" + std::to_string(amount), kRewardSize, kRewardColour);
  caption->enableOutline(kEdgeColour, kRewardOutline);
  caption->setName("harvest_reward");
  caption->setPosition(from);
  caption->setScale(0.6f);
  // Two sequences run side by side on the caption. The pop is over after 0.36 s, while the flight
  // lasts 0.9 s; the fade covers its last 0.36 s, and only then is the caption removed.
  caption->runAction(engine::Sequence::create(
      engine::EaseSineOut::create(engine::ScaleTo::create(kRewardPopSeconds, kRewardPopScale)),
      engine::EaseSineIn::create(engine::ScaleTo::create(kRewardPopSeconds, 1.0f))));
  caption->runAction(engine::Sequence::create(
      engine::Spawn::create(
          engine::EaseSineIn::create(engine::MoveTo::create(kRewardSeconds, to)),
          engine::Sequence::create(engine::DelayTime::create(kRewardSeconds * 0.6f),
                                   engine::FadeOut::create(kRewardSeconds * 0.4f))),
      engine::RemoveSelf::create()));
  screen.add(std::move(caption), kZOrder);
}

void showTimeLeft(engine::Node& screen, engine::Vec2 at, int slot, long secondsLeft) {
  const std::string name = timeLeftName(slot);
  // Removed before the new plate is added, so repeated taps on a slot neither stack plates nor
  // leave two children with one name.
  if (engine::Node* shown = screen.getChildByName(name)) shown->removeFromParent();
  auto text = label(timeLeftText(secondsLeft), kTimeLeftSize, kTimeLeftColour);
  const engine::Size textSize = text->contentSize();
  // The plate is sized from the measured text: 100 by 24 becomes 120 by 34. It is then placed by
  // its lower left corner, centred over `at` with its bottom edge 90 points above.
  auto plate = engine::LayerColor::create(
      kPlateColour, {textSize.width + 2 * kPlatePadding, textSize.height + kPlatePadding});
  text->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
  plate->add(std::move(text));
  plate->setPosition(at.x - plate->contentSize().width / 2, at.y + kTimeLeftRise);
  // The fade is taken out of the total: 1.2 s fully visible plus 0.3 s fading makes
  // `kTimeLeftSeconds`, which must therefore stay above 0.3.
  plate->runAction(engine::Sequence::create(engine::DelayTime::create(kTimeLeftSeconds - 0.3f),
                                            engine::FadeOut::create(0.3f),
                                            engine::RemoveSelf::create()));
  screen.add(std::move(plate), kZOrder, name);
}

std::string timeLeftText(long secondsLeft) {
  // Zero or a negative rest, possible when the end has just passed, shows as 1 second.
  const long seconds = std::max(1L, secondsLeft);
  // Both formats must take exactly one `long`. Text beyond 39 bytes would be cut, and the limit
  // counts bytes, so Japanese characters use several each.
  char text[40];
  if (seconds < 60) {
    std::snprintf(text, sizeof text, FryerText::kSecondsLeft, seconds);
  } else {
    // Adding 59 rounds up: 60 s gives 1 minute, 61 s gives 2 and 720 s gives 12.
    std::snprintf(text, sizeof text, FryerText::kMinutesLeft, (seconds + 59) / 60);
  }
  return text;
}

}  // namespace fryer_captions
