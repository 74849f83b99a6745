#pragma once

class RewardChain;

/// The screen a harvested character credits its reward to, through that screen's reward chain.
class RewardHost {
 public:
  virtual ~RewardHost() = default;
  /// `noHistory`: the award does not count toward the A-POINT history.
  virtual void addApoint(const int& amount, bool noHistory) = 0;
  /// The screen's chain: its limit notice and its walk, for what a pack brings.
  virtual RewardChain& rewardChain() = 0;
};
