#pragma once

#include "host_call_record.h"
#include "native/host_side.h"
#include "network_probe.h"
#include "notification_schedule.h"
#include "placeholder_panels.h"
#include "rewarded_video.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop_host {

/// How the desktop host behaves; the program fills it from the install settings.
struct DesktopHostSettings {
  /// A-POINT paid for a watched rewarded video.
  int videoAmount = 50;
  RewardedVideo::Timing videoTiming;
  /// Seconds an interstitial stays up.
  double interstitialSeconds = 2.0;
  /// Whether the ad calls put their placeholder panels over the game. Off, they are only
  /// recorded, so the game's own bars stay uncovered.
  bool showAdPlaceholders = false;
  /// The network counts as on while this server accepts connections ("" : never).
  std::string timeServerUrl;
  long networkTimeoutMs = 1500;
  /// Whether the network check waits for the connection it tries (the harness and tests, which
  /// must stay frame-exact); off, it answers at once from the last check, as a phone does.
  bool networkCheckWaits = false;
  /// Folder of the notification file; empty: the engine's writable data folder.
  std::filesystem::path dataFolder;
  /// Where saved pictures go; empty: the user's pictures folder.
  std::filesystem::path picturesFolder;
};

/// The host services of a phone, played on the desktop: placeholder ad panels (when the
/// settings ask for them), a simulated rewarded video that reports from a thread of its own,
/// the network state, one pending notification kept in a file and printed when due, and
/// pictures saved into the user's pictures folder. It keeps a record of the calls only once the
/// harness or a test asks for one (`recordCalls`). Main thread only.
class DesktopHost : public HostSide {
 public:
  static DesktopHost& instance();

  /// `configure` with the values of `start` over the settings given before, then `attach`.
  void start(const HostStart& start) override;
  /// `detach`, the run's videos, panels and timers forgotten, and a network check in flight
  /// called off and waited for.
  void stop() override;

  /// Applies `settings` and forgets any video, panel and pending timer of an earlier run;
  /// the notification file is read again. The record of calls is kept.
  void configure(DesktopHostSettings settings);
  const DesktopHostSettings& settings() const { return settings_; }
  /// Starts the per-frame work (timers, panels, due notifications) on the engine's director.
  /// Call again after the director was reset.
  void attach();
  void detach();
  /// One frame's work; `now` is device-clock seconds. `attach` calls it at each frame's end.
  void tick(double now);

  // --- The calls of the game, by host method. ----------------------------------------------
  void openShare(const std::string& text, int kind);
  void setVideo(int code);
  void setAd(int code);
  bool isNetworkAvailable();
  void saveImageToDevice(const std::string& path);
  void registerNotification(int64_t when);
  void clearAllNotification();
  /// The calls with nothing to do on a desktop: only recorded.
  void recordOnly(const char* hostMethod, std::vector<std::string> args = {});

  // --- For the harness. --------------------------------------------------------------------
  /// Keeps every call from now on in a new, empty record.
  void recordCalls() { record_.emplace(); }
  /// Keeps no record from now on, and forgets the one there was.
  void stopRecording() {
    record_.reset();
    shown_.clear();
  }
  /// The calls since `recordCalls`; none when nothing asked for a record.
  const std::vector<HostCall>& calls() const;
  /// What the network check answers from now on; nothing: ask the time server again.
  void setNetworkOverride(std::optional<bool> online) {
    networkOverride_ = online;
    reachability_.forget();
  }
  /// Reports a result as the host would, from a thread of its own.
  void deliverVideoResult(int code, int amount);
  void deliverShareResult(int result);
  const PlaceholderPanels& panels() const { return panels_; }
  const NotificationSchedule& notifications() const { return notifications_; }
  /// Lines printed for notifications that came due while a record is kept, oldest first.
  const std::vector<std::string>& shownNotifications() const { return shown_; }

 private:
  DesktopHost();
  std::filesystem::path notificationFile() const;
  /// Forgets the videos, panels, timers and network answers of the run.
  void forgetRun();
  void advanceTimers(double seconds);
  void showAdPanel(Panel panel);
  void showDueNotification(int64_t now);

  DesktopHostSettings settings_;
  std::optional<HostCallRecord> record_;
  PlaceholderPanels panels_;
  RewardedVideo video_;
  NotificationSchedule notifications_;
  std::optional<bool> networkOverride_;
  CachedReachability reachability_;
  double interstitialLeft_ = 0;
  std::optional<double> lastTick_;
  std::optional<uint64_t> observer_;
  std::vector<std::string> shown_;
};

}  // namespace desktop_host
