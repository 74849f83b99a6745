/*
 * Opens the milestone notices for the collection and the characters made, and carries out what
 * their OK brings. Each reads its count when it opens, shows it, and later stores that same count
 * as its marker. Rewards go through the chain's addApoint, while wallpapers are unlocked here
 * before the walk continues. The banner is different: it has no button, stores its marker at the
 * start, and resumes the walk when its scroll ends.
 */
#include "dialogs/milestone_rewards.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/celebration.h"
#include "dialogs/collection_banner.h"
#include "dialogs/dialog_overlay.h"
#include "dialogs/milestone_looks.h"
#include "dialogs/notice_setup.h"
#include "dialogs/reward_chain.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "rules/milestone_table.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <string>
#include <utility>

namespace {

// collection_banner.cpp has its own 88; the two must change together or the banner and the notices
// would show different percentages.
constexpr int kCompleteCollection = 88;
constexpr uint8_t kBigAlertDim = 100;

engine::KvStore& store() { return engine::KvStore::shared(); }

int charactersMade() { return store().getInt(StoreKey::kAmerican, 0); }

/// The collection as the notices show it: "30%" ... "100%", rounded down.
std::string percentageText(int collection) {
  // Multiplying first keeps the integer division useful: 27 gives 2700 / 88 = 30, and 87 gives 98,
  // so 100% appears only once 88 is reached.
  return std::to_string(collection * 100 / kCompleteCollection) + "%";
}

}  // namespace

namespace {

// Accepts the null of a notice that did not open, so callers can wrap the opening call directly.
void withBurst(AlertDialog* notice) {
  if (notice != nullptr) celebration::decorateMilestone(*notice);
}

}  // namespace

MilestoneRewards::MilestoneRewards(engine::Node& screen, RewardChain& chain,
                                   std::function<void()> updateUI)
    : screen_(screen), chain_(chain), updateUI_(std::move(updateUI)) {}

void MilestoneRewards::showBigAlert() {
  DialogOverlay* overlay = DialogOverlay::open(
      screen_, {kBigAlertTag, kBigAlertZOrder, kBigAlertDim, chain_.swipeLayer()});
  if (overlay == nullptr) return;
  chain_.holdWhileShown(*overlay);

  const int collection = Utils::getCurrentCollection();
  auto& banner = overlay->add(engine::Node::create());
  collection_banner::addTo(banner, collection);
  // The first picture's centre goes from x 640 to -660 in 3 s. The callback comes last in the
  // sequence, so the overlay is removed only after the whole move.
  banner.runAction(
      engine::Sequence::create(engine::MoveBy::create(kBigAlertSeconds, {kBigAlertTravel, 0}),
                               engine::CallFunc::create([this] { endBigAlert(); })));
  // Stored while the banner is still running, so the walk started by endBigAlert already finds
  // this count marked.
  store().setInt(StoreKey::kCheckCurrentCollectionShowBigAlert, collection);
  engine::audio().playEffect("dekatelop.wav", false, 1.0f, 0.0f, 1.0f);
}

void MilestoneRewards::endBigAlert() {
  // The overlay goes before the walk resumes, so its veil and its hold on the swipe layer are gone
  // when the next notice opens.
  DialogOverlay::removeFrom(screen_, kBigAlertTag);
  chain_.walk();
}

void MilestoneRewards::showDialogCollectionReward() {
  const int collection = Utils::getCurrentCollection();
  const bool complete = collection >= kCompleteCollection;
  // Count and completeness are captured as they were at opening; a collection that grows while the
  // notice is open changes neither the marker nor the amount.
  auto onOk = [this, collection, complete] {
    // The marker is written before the chain is entered, so any walk that follows sees this
    // milestone as handled.
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockReward, collection);
    chain_.addApoint(complete ? kCollectionCompleteReward : kCollectionReward, false);
  };
  const NoticeLook& look =
      complete ? milestone_looks::kCollectionComplete : milestone_looks::kCollectionReward;
  withBurst(chain_.openNotice(
      complete
          ? noticeSetup(look, std::move(onOk))
          : noticeSetup(look, look.title, fillIn(look.body, percentageText(collection).c_str()),
                        std::move(onOk))));
}

void MilestoneRewards::showDialogFrydleReward() {
  const int made = charactersMade();
  const NoticeLook& look = milestone_looks::kCharacterCountReward;
  // Unlike the other milestone notices with an OK button, this one opens without a burst.
  chain_.openNotice(noticeSetup(look, look.title, fillIn(look.body, made), [this, made] {
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockReward, made);
    chain_.addApoint(kCharacterCountReward, false);
  }));
}

void MilestoneRewards::showDialogUnlockWallpaperSinceReachAmerican() {
  const int made = charactersMade();
  const NoticeLook& look = milestone_looks::kCharacterCountWallpaper;
  withBurst(chain_.openNotice(noticeSetup(look, look.title, fillIn(look.body, made), [this, made] {
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockWp, made);
    unlockAndWalk(rules::wallpaperElementsAt(rules::characterCountWallpapers(), made));
  })));
}

void MilestoneRewards::showDialogUnlockWallpaperSinceReachCollection() {
  const int collection = Utils::getCurrentCollection();
  auto onOk = [this, collection] {
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockWp, collection);
    unlockAndWalk(rules::wallpaperElementsAt(rules::collectionWallpapers(), collection));
  };
  // The complete notice has a fixed body, so it skips the percentage formatting used below 88.
  if (collection >= kCompleteCollection) {
    withBurst(chain_.openNotice(
        noticeSetup(milestone_looks::kCollectionCompleteWallpaper, std::move(onOk))));
    return;
  }
  const NoticeLook& look = milestone_looks::kCollectionWallpaper;
  withBurst(chain_.openNotice(noticeSetup(
      look, look.title, fillIn(look.body, percentageText(collection).c_str()), std::move(onOk))));
}

// Unlocking comes first so that the refresh sees the new wallpapers, and the walk comes last
// because it may open another notice. An empty list still refreshes and walks on, so the chain
// does not stall.
void MilestoneRewards::unlockAndWalk(const std::vector<int>& elements) {
  for (int element : elements) Utils::unlockWallpaper(element);
  if (updateUI_) updateUI_();
  chain_.walk();
}
