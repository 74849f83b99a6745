#pragma once

#include "engine/node_handle.h"

namespace engine {
class Node;
}

/// What the fryer shows a player about the next step, without changing what any tap does:
/// the item tab pulses while the fryer is empty and no seed is chosen, and the chosen seed
/// stands on the counter beside the fryer, so a tap on a slot shows nothing unexpected.
class FirstSteps {
 public:
  static constexpr const char* kChosenSeedName = "chosen_seed";
  static constexpr int kPulseActionTag = 0x5eed;

  /// `itemTab` pulses when asked; the chosen seed goes onto `screen`.
  FirstSteps(engine::Node& screen, engine::Node& itemTab);

  /// `selectedSeed`: 0-2 as chosen on the item screen, -1 none.
  void show(int selectedSeed, bool fryerEmpty);

 private:
  void setPulsing(bool on);

  engine::NodeHandle itemTab_;
  engine::NodeHandle chosenSeed_;
  bool pulsing_ = false;
};
