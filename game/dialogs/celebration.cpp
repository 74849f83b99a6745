/*
 * Lays pop-in texts and confetti bursts on a notice that is already open. Both entry points add
 * named children to the notice at fixed positions, so the bursts and texts share its lifetime and
 * no state is kept here. The level-up version adds the LEVEL text, a title line only when the
 * title changed, and a large burst; the milestone version adds just a smaller burst.
 */
#include "dialogs/celebration.h"

#include "dialogs/alert_frame.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/particle_burst.h"
#include "rules/title_table.h"

#include <cstdio>
#include <string>

namespace celebration {
namespace {

// Over the dimmed screen between the frame's title (y 766 for the notices' stretch of 6)
// and the top of the screen's counters.
constexpr engine::Vec2 kLevelAt{320, 905};
constexpr engine::Vec2 kTitleAt{320, 848};
constexpr engine::Vec2 kBurstFrom{320, 830};
constexpr float kLevelSize = 64;
constexpr float kTitleSize = 34;
constexpr engine::Color3B kLevelColour{255, 222, 70};
constexpr engine::Color3B kTitleColour{255, 255, 255};
constexpr engine::Color3B kRimColour{120, 44, 16};
constexpr float kPopSeconds = 0.45f;
constexpr float kTitleDelay = 0.35f;

std::unique_ptr<engine::Label> poppingText(const std::string& text, float size,
                                           engine::Color3B colour, float delay) {
  auto label = engine::Label::createWithTTF(text, AlertFrame::kFont, size);
  label->setColor(colour);
  // The rim grows with the text: 64 gives an outline of 4.48, 34 one of 2.38.
  label->enableOutline(kRimColour, size * 0.07f);
  // Starting from scale 0 keeps the text unseen through its delay; the eased scale then overshoots
  // 1 briefly before settling.
  label->setScale(0);
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay),
      engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f))));
  return label;
}

engine::BurstLook upwardBurst(int count, float speedMax) {
  engine::BurstLook look;
  look.count = count;
  look.angleFrom = 25;
  look.angleTo = 155;
  // The slowest pieces get 40 % of the top speed, so 720 spreads over 288 to 720 and the pieces do
  // not fly as one front.
  look.speedMin = speedMax * 0.4f;
  look.speedMax = speedMax;
  return look;
}

}  // namespace

void decorateLevelUp(engine::Node& notice, int newLevel) {
  char level[24];
  std::snprintf(level, sizeof level, "LEVEL %d", newLevel);
  notice.add(poppingText(level, kLevelSize, kLevelColour, 0.1f), 0, kLevelName)
      .setPosition(kLevelAt);
  const std::string_view title = rules::titleForLevel(newLevel);
  // LEVEL 1 has no level below to compare with, so it shows no title line.
  if (newLevel > 1 && title != rules::titleForLevel(newLevel - 1)) {
    notice
        .add(poppingText("称号「" + std::string(title) + "」", kTitleSize, kTitleColour,
                         kTitleDelay),
             0, kTitleName)
        .setPosition(kTitleAt);
  }
  notice.add(engine::ParticleBurst::create(upwardBurst(70, 720)), 0, kBurstName)
      .setPosition(kBurstFrom);
}

void decorateMilestone(engine::Node& notice) {
  notice.add(engine::ParticleBurst::create(upwardBurst(32, 520)), 0, kBurstName)
      .setPosition(kBurstFrom);
}

}  // namespace celebration
