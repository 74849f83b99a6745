/*
 * A watched video's amount is parked in kept_ while the alert is open, and credit() pays it into
 * the reward chain when the alert calls back.
 */
#include "dialogs/video_reward_notice.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/notice_looks.h"
#include "dialogs/notice_setup.h"
#include "dialogs/reward_chain.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "state/store_keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

VideoRewardNotice::VideoRewardNotice(engine::Node& screen, RewardChain& chain,
                                     std::function<void()> hideVideoButtons)
    : screen_(screen), chain_(chain), hideVideoButtons_(std::move(hideVideoButtons)) {}

void VideoRewardNotice::videoWatched(int amount) {
  if (AlertDialog::find(screen_, notice_looks::kVideoReward.tag) != nullptr) {
    // The sum is made in 64 bits and capped at the int maximum, so large amounts cannot overflow;
    // a negative amount adds 0.
    const int64_t sum = int64_t{kept_} + std::max(amount, 0);
    kept_ = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
  } else {
    kept_ = amount;
  }
  showDialogGetAPOINT();
  engine::audio().setMusicVolume(engine::KvStore::shared().getFloat(StoreKey::kVolume, 1.0f));
  if (hideVideoButtons_) hideVideoButtons_();
}

void VideoRewardNotice::showDialogGetAPOINT() {
  // The callback holds a plain this, so this object must outlive the open alert.
  AlertDialog::open(screen_, noticeSetup(notice_looks::kVideoReward, [this] { credit(); }));
}

// kept_ is zeroed before addApoint() runs, so the same amount cannot be credited twice.
void VideoRewardNotice::credit() { chain_.addApoint(std::exchange(kept_, 0), true); }
