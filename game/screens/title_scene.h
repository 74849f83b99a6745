#pragma once

#include "dialogs/reward_chain.h"
#include "dialogs/reward_host.h"
#include "dialogs/video_reward_notice.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "native/connect_native.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
struct HttpResponse;
}

class TitlePanel;

/// The hub of the game: progress counters, the news ticker and news badge, the rewarded
/// video, two wallpaper gifts of its own and the ways to every other screen. Its buttons,
/// music and ads come 2.3 s after it is built.
///
/// While it exists it is the host-result delegate. Every way out clears that registration and
/// the title-is-current flag before the next screen is built, so late news, ticker and host
/// answers never reach a screen that is going.
class TitleScene : public engine::Layer, public ConnectNativeDelegate, public RewardHost {
 public:
  /// The screen's tag in its scene.
  static constexpr int kTag = 101;
  // Node names of the pieces that change.
  static constexpr const char* kContainerName = "title_container";
  static constexpr const char* kStartButtonName = "start_button";
  static constexpr const char* kVideoButtonName = "video_button";
  static constexpr const char* kMiniGameButtonName = "minigame_button";
  static constexpr const char* kNewsBadgeName = "news_badge";
  static constexpr const char* kTickerName = "telop";
  // Node names (tags) of the title's own dialogs.
  static constexpr const char* kMiniGameChoiceTag = "minigame_dialog";
  static constexpr const char* kMiniGamesGiftTag = "showDialogUnlockWallpaperAfterPlayMinigame";
  static constexpr const char* kOfficialPageGiftTag =
      "showDialogUnloclWallpaperAfterOpenOfficialSite";

  /// Stored news marker before the news page was ever visited.
  static constexpr const char* kNoNewsMarker = "empty";
  /// The news page asked for: this header line makes the server send its marker tag.
  static constexpr const char* kNewsMetaHeader = "name:changed";
  /// Seconds between the official page's button and its gift.
  static constexpr float kOfficialGiftDelay = 0.1f;
  /// Below this LEVEL there is no mini-game; from the second one on, the player chooses.
  static constexpr int kFirstMiniGameLevel = 10;
  static constexpr int kSecondMiniGameLevel = 20;
  /// What the host is asked to do with the rewarded video.
  static constexpr int kLoadVideoCode = 1;
  static constexpr int kPlayVideoCode = 2;
  /// Wallpaper (0-based) of the mini-games gift, and of the official page gift.
  static constexpr int kMiniGamesGiftWallpaper = 3;
  static constexpr int kOfficialPageGiftWallpaper = 19;

  TitleScene();
  ~TitleScene() override;
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "TitleScene"; }

  // --- Buttons (title_scene_exits.cpp). ---------------------------------------------------
  /// To the fryer screen, with one of two greetings.
  void menuStart();
  /// The point shop over this screen.
  void menuShop();
  /// Spot-the-difference from LEVEL 10, the choice of the two from LEVEL 20.
  void menuMiniGame();
  /// Keeps the news marker as seen, then to the news page.
  void menuWhatsNews();
  /// The maker's page in the browser; the first time also a wallpaper.
  void menuOfficialSite();
  /// The wallpaper notice until the player agreed to it, then the gallery.
  void openWallScene();
  void menuCredits();
  void menuSetting();
  void menuCollection();

  /// Refreshes what may change while the screen is shown: the mini-game button, the
  /// wallpaper count, LEVEL and title.
  void updateUI();

  // --- News badge (title_scene_news.cpp). -------------------------------------------------
  /// Asks for the news page; the answer goes to `onHttpGetNewsMeta` while this screen exists.
  void getNewsMeta();
  /// Shows the badge when the page's marker differs from the one stored at the last visit of
  /// the news page. Null: no answer came. Dropped once the title screen was left.
  void onHttpGetNewsMeta(const engine::HttpResponse* response);
  /// The marker read in this visit; empty until then.
  const std::string& currentNewsMarker() const { return currentNewsMarker_; }

  // --- Rewarded video (title_scene_video.cpp). ---------------------------------------------
  /// Silences the music and asks the host to play the loaded video.
  void menuVideoAds();
  /// 0 loaded: the video button shows; 1 watched: the reward dialog, the music back, the
  /// button goes (a second one before the dialog's OK adds to the open dialog); 2 not
  /// watched: the music back; other codes are ignored.
  void videoResult(int code, int amount) override;
  void shareResult(int result) override;
  /// The amount the last video result carried.
  int videoRewardAmount() const { return videoRewardAmount_; }
  /// The thanks for a watched video; its OK credits the amount kept from the watched videos
  /// outside the history.
  void showDialogGetAPOINT();

  // --- A-POINT gains: the title's reward chain (level-up, level wallpaper, mini-game and
  // A-POINT wallpaper notices, within the balance limit). ------------------------------------
  /// The entry for every gain on this screen: the video reward and the point shop's packs.
  void addApoint(const int& amount, bool noHistory) override;
  /// The chain's other steps and notices.
  RewardChain& rewardChain() override { return rewardChain_; }

  // --- The title's own dialogs (title_scene_dialogs.cpp). -----------------------------------
  /// The choice between the two mini-games.
  void showDialogS200();
  /// Wallpaper 4 for having played both mini-games.
  void showDialogUnlockWallpaperAfterPlayMinigame();
  /// Wallpaper 20 for having opened the maker's page.
  void showDialogUnloclWallpaperAfterOpenOfficialSite();

  TitlePanel& panel() const { return *panel_; }

 private:
  /// Whether the ad codes -1, -2 go when the screen is left.
  enum class Ads { Keep, Remove };

  RewardChainHooks titleChainHooks();
  void addBackground();
  void addMovingPictures();
  void addPanel();
  void showPanelLater();
  void offerMiniGamesGift();
  void hideVideoButtons();
  /// Leaves for `screen` through the usual fade, after `beforeLeaving`. A screen not in this
  /// build is logged and the title stays as it is (`beforeLeaving` does not run).
  bool leaveFor(const char* screen, Ads ads, const std::function<void()>& beforeLeaving = {});

  ConnectNative bridge_;
  RewardChain rewardChain_;
  VideoRewardNotice videoNotice_;
  float backgroundBottom_ = 0;
  TitlePanel* panel_ = nullptr;  ///< owned as a child
  std::string currentNewsMarker_;
  int videoRewardAmount_ = 0;
};
