#pragma once

/// The screen a harvested character credits its reward to, through that screen's reward chain.
class RewardHost {
 public:
  virtual ~RewardHost() = default;
  /// `noHistory`: the award does not count toward the A-POINT history.
  virtual void addApoint(const int& amount, bool noHistory) = 0;
};
