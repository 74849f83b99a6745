#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

#include <memory>
#include <string>

/// The speed-up indicator of the fryer screen: the boost's picture with the hours left written
/// on it (yellow, tag 1). Which picture and text it shows is decided by the screen's boost
/// operations.
class BoostIndicator : public engine::Sprite {
 public:
  static constexpr const char* kName = "boost_indicator";
  static constexpr engine::Vec2 kPosition = {160, 282};
  static constexpr int kZOrder = 1;
  static constexpr int kLabelTag = 1;

  static constexpr const char* kTwofoldPicture = "speed_2.png";
  static constexpr const char* kFivefoldPicture = "speed_5.png";
  static constexpr const char* kTwentyfoldPicture = "speed_20.png";
  static constexpr const char* kLastHalfHourPicture = "speed_finish01.png";
  static constexpr const char* kLastSecondsPicture = "speed_finish02.png";

  explicit BoostIndicator(const std::string& picture);
  static std::unique_ptr<BoostIndicator> create(const std::string& picture) {
    return std::make_unique<BoostIndicator>(picture);
  }
  std::string className() const override { return "BoostIndicator"; }

  /// The running boost's own picture for `multiplier` (2, 5 or 20).
  static const char* pictureFor(int multiplier);
  /// The hours left, rounded up, as the label shows them ("24" for 86400 s, "1" for 1 s).
  static int hoursLeft(long secondsLeft);

  void showHoursLeft(long secondsLeft);
  void hideLabel() { label_->setVisible(false); }
  engine::Label& label() const { return *label_; }

 private:
  engine::Label* label_;  ///< owned as a child
};
