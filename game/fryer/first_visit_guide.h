#pragma once

#include "engine/node.h"

#include <memory>

class Main;

/// The fryer's guidance on a first visit: a pointing hand and a short caption that lead a new
/// player through choosing a seed (the item tab, then the normal seed), putting it into a
/// slot, seeing its time left and harvesting it with a swipe once it is grown. Each step
/// follows from what the fryer shows, so whatever the player does on their own moves it on;
/// it takes no touches, so a tap anywhere does what it always does, and it steps aside while
/// any notice, panel or overlay of the screen is up. Once a first harvest is made it goes for
/// good ("UD_FRYER_GUIDE_DONE", cleared by the game reset).
class FirstVisitGuide : public engine::Node {
 public:
  static constexpr const char* kName = "first_visit_guide";
  /// A node without size at the point the hand shows (for the harness's `tap` and `swipe`).
  static constexpr const char* kTargetName = "guide_target";
  static constexpr const char* kHandName = "guide_hand";
  static constexpr const char* kCaptionName = "guide_caption";
  /// Above the item panel, below every notice (95 and up) and the point shop.
  static constexpr int kZOrder = 90;
  static constexpr int kFirstCoveringZOrder = 95;

  enum class Step { OpenItems, ChooseNormalSeed, PutSeed, TapToSeeTime, Wait, Harvest };

  /// Adds the guidance to `fryer` unless this installation has had it, or has harvested before.
  static void addTo(Main& fryer);

  explicit FirstVisitGuide(Main& fryer);
  std::string className() const override { return "FirstVisitGuide"; }

  Step step() const { return step_; }
  /// The caption of each step.
  static const char* captionOf(Step step);

  void update(float dt) override;

 private:
  Step stepNow();
  bool isCovered() const;
  engine::Vec2 targetOf(Step step) const;
  void show(Step step);
  void finish();

  Main& fryer_;
  Step step_ = Step::OpenItems;
  bool shown_ = false;
  bool timeSeen_ = false;
  int madeAtStart_ = 0;
  engine::Node* target_ = nullptr;
  engine::Node* hand_ = nullptr;
  engine::Node* plate_ = nullptr;
};
