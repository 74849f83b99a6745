#pragma once

#include "dialog_test_support.h"
#include "dialogs/alert_dialog.h"
#include "dialogs/milestone_notices.h"
#include "dialogs/reward_chain.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dialog_test {

/// Milestone notices as plain framed notices that keep their markers and pay like the fryer's:
/// enough to see where the walk opens them and what their OKs lead to.
class RecordingMilestones : public MilestoneNotices {
 public:
  RewardChain* chain = nullptr;

  void showBigAlert() override {
    setMarker(StoreKey::kCheckCurrentCollectionShowBigAlert, Utils::getCurrentCollection());
    open("showBigAlert", [this] { chain->walk(); });
  }
  void showDialogCollectionReward() override {
    open("dialog_DialogCollectionReward", [this] {
      setMarker(StoreKey::kCheckCurrentCollectionUnlockReward, Utils::getCurrentCollection());
      chain->addApoint(100, false);
    });
  }
  void showDialogFrydleReward() override {
    open("dialog_18", [this] {
      setMarker(StoreKey::kCheckCurrentFrydleUnlockReward, made());
      chain->addApoint(200, false);
    });
  }
  void showDialogUnlockWallpaperSinceReachAmerican() override {
    open("dialog_DialogUnlockWallpaperSinceReachAmerican", [this] {
      setMarker(StoreKey::kCheckCurrentFrydleUnlockWp, made());
      chain->walk();
    });
  }
  void showDialogUnlockWallpaperSinceReachCollection() override {
    open("showDialogUnlockWallpaperSinceReachCollection", [this] {
      setMarker(StoreKey::kCheckCurrentCollectionUnlockWp, Utils::getCurrentCollection());
      chain->walk();
    });
  }

 private:
  static int made() { return engine::KvStore::shared().getInt(StoreKey::kAmerican, 0); }
  static void setMarker(const char* key, int value) {
    engine::KvStore::shared().setInt(key, value);
  }
  void open(const std::string& tag, std::function<void()> onOk) {
    chain->openNotice(okNotice(tag, 100, 50, tag, tag, std::move(onOk)));
  }
};

/// The store a case starts from.
struct Progress {
  int balance = 0;
  int history = 0;
  int made = 0;        ///< "UD_AMERICAN"
  int collection = 0;  ///< different characters made
  std::vector<int> wallpapersUnlocked = {};
  int miniGame1 = 0;
  int miniGame2 = 0;
};

/// A screen with a reward chain on it, its counters refreshed into `uiUpdates`.
class RewardChainFixture : public DialogFixture {
 protected:
  void makeChain(RewardChainOptions options, bool withMilestones = true) {
    RewardChainHooks hooks;
    hooks.updateUI = [this] { ++uiUpdates; };
    hooks.milestones = withMilestones ? &milestones : nullptr;
    hooks.leaveScreen = [this] { ++screenLeft; };
    chain = std::make_unique<RewardChain>(*host, std::move(options), std::move(hooks));
    chain->setSwipeLayer(swipe->handle());
    milestones.chain = chain.get();
  }

  static void setProgress(const Progress& p) {
    Utils::initWallpapersStatus();
    Utils::initCollectionStatus();
    store().setInt(StoreKey::kAPoint, p.balance);
    store().setInt(StoreKey::kAHistory, p.history);
    store().setInt(StoreKey::kAmerican, p.made);
    for (int n = 1; n <= p.collection; ++n) Utils::setCollectionStatus(n, 2);
    for (int element : p.wallpapersUnlocked) Utils::unlockWallpaper(element);
    store().setInt(StoreKey::kMiniGame1Status, p.miniGame1);
    store().setInt(StoreKey::kMiniGame2Status, p.miniGame2);
  }

  /// The dialog drawn on top, or null.
  AlertDialog* topDialog() const {
    AlertDialog* top = nullptr;
    for (engine::Node* child : host->children()) {
      if (auto* dialog = dynamic_cast<AlertDialog*>(child)) top = dialog;
    }
    return top;
  }

  /// Taps OK on the topmost dialog until none is left (at most `limit` times); returns what
  /// each showed, as "tag: title / body".
  std::vector<std::string> acknowledgeAll(int limit = 20) {
    std::vector<std::string> shown;
    while (AlertDialog* dialog = topDialog()) {
      if (limit-- == 0) break;
      shown.push_back(dialog->name() + ": " + dialog->title() + " / " + dialog->body());
      EXPECT_TRUE(tapButton(dialog->name()));
    }
    return shown;
  }

  static int balance() { return store().getInt(StoreKey::kAPoint, -1); }
  static int history() { return store().getInt(StoreKey::kAHistory, -1); }
  static int wallpaper(int element) {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus,
                                    Utils::kWallpaperCount)[static_cast<std::size_t>(element)];
  }

  RecordingMilestones milestones;
  std::unique_ptr<RewardChain> chain;
  int uiUpdates = 0;
  int screenLeft = 0;
};

/// True when `shown` has one entry per expected one, in order; an expected "TAG: PIECE" wants
/// a notice of TAG whose title or body contains PIECE, a bare "TAG" only the tag.
inline ::testing::AssertionResult showsInOrder(const std::vector<std::string>& shown,
                                               const std::vector<std::string>& expected) {
  auto describe = [&] {
    std::string text;
    for (const std::string& s : shown) text += "\n  [" + s + "]";
    return text.empty() ? std::string("\n  (nothing)") : text;
  };
  auto matches = [](const std::string& notice, const std::string& wanted) {
    const std::size_t colon = wanted.find(": ");
    const std::string tag = wanted.substr(0, colon);
    if (notice.rfind(tag + ": ", 0) != 0) return false;
    return colon == std::string::npos ||
           notice.find(wanted.substr(colon + 2), tag.size()) != std::string::npos;
  };
  if (shown.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "expected " << expected.size() << " notices, shown:" << describe();
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!matches(shown[i], expected[i])) {
      return ::testing::AssertionFailure()
             << "notice " << i + 1 << " is not \"" << expected[i] << "\"; shown:" << describe();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace dialog_test
