#pragma once

#include "engine/image_button.h"
#include "fryer/character_delegate.h"
#include "fryer/character_looks.h"
#include "state/slot_info.h"

#include <memory>
#include <string>

class RewardHost;

namespace engine {
class Sprite;
}

/// The occupant of one fryer slot, from the put of a seed until its harvest, or until it runs
/// off after 24 hours and leaves its collar. It grows through ten stage pictures on the game
/// clock, keeps its slot record up to date and schedules the device notification for the
/// moment it is ready. A tap (or the fryer's swipe) harvests it once grown, or clears the slot
/// once only the collar is left. Main thread only.
class Character : public engine::ImageButton {
 public:
  /// A character drawn for a seed just put into `slot` (0-14), starting now on the game clock;
  /// its slot record is written and its notification registered.
  static std::unique_ptr<Character> create(const int& slot, const SEEDTYPE& seed);
  /// A character restored from a slot record. `info.slotIndex` must name the slot the record
  /// was read from (its position in the stored array).
  static std::unique_ptr<Character> createWithSlotInfo(const SlotInfo& info);
  ~Character() override;
  std::string className() const override { return "Character"; }

  void setDelegate(CharacterDelegate* delegate) { delegate_ = delegate; }
  /// The screen whose reward chain a harvest credits; none: the harvest credits nothing.
  void setRewardHost(RewardHost* host) { rewardHost_ = host; }
  CharacterDelegate* getDelegate() const { return delegate_; }

  /// The growth test, run every second: compares the game clock with the stage times.
  void customUpdate(float dt);
  /// The jump to stage 4, 7 or 10: shrink, swell, new picture and growth sound, settle (and
  /// a wiggle after stage 10).
  void animateTransformCharacterToStep(const int& step);
  /// The colour suffix of the middle stages, by the character's row.
  std::string getTane02_03Color() const;
  /// Shows the blinking "new" badge when the character was never made before.
  void addIconNew();
  /// Recomputes a growing character's duration for the running speed-up, counted from its own
  /// start, and registers its notification again.
  void boostTime();
  /// The 24-hour end: only the collar is left.
  void disappear(float dt);
  /// A tap or a swipe over the character; true when it harvested or cleared the collar.
  bool touchOnCharacter();
  bool harvest();
  bool getCollar();

  int character() const { return character_; }
  SEEDTYPE seedType() const { return seedType_; }
  int slotIndex() const { return slotIndex_; }
  long startTime() const { return startTime_; }
  int duration() const { return duration_; }
  /// -1 before the first growth test, 1-10 while growing, above 10 when complete without the
  /// stage-10 jump, 0 after the harvest or the collar's removal.
  int stage() const { return stage_; }
  bool isGone() const { return gone_; }
  bool isHarvested() const { return harvested_; }
  /// A-POINT the harvest paid; 0 before it.
  int reward() const { return reward_; }
  /// Still short of its last stage: a tap only shows how long it has left.
  bool isGrowing() const;
  engine::Sprite& mainPicture() const { return *mainPicture_; }
  const std::string& kindName() const { return kindName_; }

  static constexpr const char* kSlotPicture = "item_bg.png";
  static constexpr float kVibrationSeconds = 0.4f;

 private:
  Character(int slot, int character, SEEDTYPE seed, int kind);
  void buildPictures();
  void startGrowing(const SlotInfo& record);
  void restoreFrom(const SlotInfo& info);
  /// Sets stage `stage`'s picture at once, ending any jump still running on the picture.
  void showStagePicture(int stage);
  void logStage(int stage) const;
  void scheduleGrowthTest();
  void flyOff();
  void onTap();

  CharacterDelegate* delegate_ = nullptr;
  RewardHost* rewardHost_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Sprite* mainPicture_ = nullptr;
  engine::Sprite* backPicture_ = nullptr;
  int character_ = 0;
  SEEDTYPE seedType_ = SEEDTYPE::Normal;
  long startTime_ = 0;
  int duration_ = 0;
  std::string kindName_;
  int slotIndex_ = 0;
  int kind_ = 0;
  bool gone_ = false;
  bool harvested_ = false;
  int reward_ = 0;
  character_looks::StagePictures pictures_;
  int stage_ = -1;
};
