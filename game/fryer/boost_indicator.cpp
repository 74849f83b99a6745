/*
 * Draws a boost's picture with the hours left on a label it owns as a child and reaches through
 * label_.
 */
#include "fryer/boost_indicator.h"

#include "screen_kit/fryer_fonts.h"

#include <cmath>

BoostIndicator::BoostIndicator(const std::string& picture) : engine::Sprite(picture) {
  setName(kName);
  auto label = engine::Label::createWithTTF("24", kFryerFont, 30);
  label->setColor({252, 255, 41});
  label->setPosition(130, 18);
  label->setTag(kLabelTag);
  label_ = &add(std::move(label), 1);
}

const char* BoostIndicator::pictureFor(int multiplier) {
  switch (multiplier) {
    case 5:
      return kFivefoldPicture;
    case 20:
      return kTwentyfoldPicture;
    default:
      return kTwofoldPicture;
  }
}

int BoostIndicator::hoursLeft(long secondsLeft) {
  // Dividing as float keeps the fraction that ceil rounds up: 3601 s gives 2, 3600 s gives 1 and 0
  // gives 0.
  return int(std::ceil(float(secondsLeft) / 3600.0f));
}

void BoostIndicator::showHoursLeft(long secondsLeft) {
  label_->setString(std::to_string(hoursLeft(secondsLeft)));
  label_->setVisible(true);
}
