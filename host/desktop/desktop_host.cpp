#include "desktop_host.h"

#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "host_thread.h"
#include "host_timing.h"
#include "native/host_calls.h"
#include "network_probe.h"
#include "notification_display.h"
#include "picture_folder.h"
#include "picture_saver.h"

#include <algorithm>
#include <cmath>

namespace desktop_host {
namespace {

constexpr const char* kTag = "DesktopHost";
constexpr const char* kNotificationText = "キャラクターが登場しました！";

}  // namespace

DesktopHost& DesktopHost::instance() {
  static DesktopHost host;
  return host;
}

// No file until `configure` names the data folder: nothing is read or written wherever the
// process happens to have started.
DesktopHost::DesktopHost()
    : video_(settings_.videoTiming, settings_.videoAmount), notifications_({}) {}

std::filesystem::path DesktopHost::notificationFile() const {
  const std::filesystem::path folder =
      settings_.dataFolder.empty()
          ? std::filesystem::path(engine::FileUtils::instance().writableDataPath())
          : settings_.dataFolder;
  return folder / NotificationSchedule::kFileName;
}

void DesktopHost::configure(DesktopHostSettings settings) {
  settings_ = std::move(settings);
  forgetRun();
  reachability_.setWaitsForCheck(settings_.networkCheckWaits);
  // The connection screen asks a second after the splash: by then the answer is in.
  if (!settings_.timeServerUrl.empty())
    reachability_.refresh(settings_.timeServerUrl, settings_.networkTimeoutMs);
}

void DesktopHost::forgetRun() {
  video_ = RewardedVideo(settings_.videoTiming, settings_.videoAmount);
  notifications_ = NotificationSchedule(notificationFile());
  panels_.hideAll();
  interstitialLeft_ = 0;
  lastTick_.reset();
  reachability_.forget();
}

void DesktopHost::start(const HostStart& start) {
  DesktopHostSettings settings = settings_;
  settings.videoAmount = start.videoAmount;
  settings.showAdPlaceholders = start.showAdPlaceholders;
  settings.timeServerUrl = start.timeServerUrl;
  settings.dataFolder = start.dataFolder;
  configure(std::move(settings));
  attach();
}

// A check waiting on a silent server is called off, so that quitting is never held up by it.
void DesktopHost::stop() {
  detach();
  forgetRun();
  reachability_.stopChecking();
}

const std::vector<HostCall>& DesktopHost::calls() const {
  static const std::vector<HostCall> kNone;
  return record_ ? record_->calls() : kNone;
}

void DesktopHost::attach() {
  // Drops an earlier observer, so attaching twice does not run `tick` twice a frame.
  detach();
  observer_ = engine::Director::instance().addFrameEndObserver(
      [this] { tick(engine::DeviceClock::nowPrecise()); });
}

void DesktopHost::detach() {
  if (observer_) engine::Director::instance().removeFrameEndObserver(*observer_);
  observer_.reset();
}

void DesktopHost::tick(double now) {
  // A clock set back must not stall the timers, nor one set forward skip a report.
  const double elapsed = lastTick_ ? std::max(0.0, now - *lastTick_) : 0.0;
  lastTick_ = now;
  advanceTimers(elapsed);
  // Rounded down, so a moment of 100 is not yet due at 99.9 but is at 100.0.
  showDueNotification(static_cast<int64_t>(std::floor(now)));
  // Comes last, so a panel whose timer ended in this tick also leaves the scene in this tick.
  panels_.keepOnScreen();
}

void DesktopHost::advanceTimers(double seconds) {
  // Zero means that no interstitial is being timed.
  if (interstitialLeft_ > 0) {
    interstitialLeft_ -= seconds;
    if (interstitialLeft_ <= kTimerTolerance) {
      interstitialLeft_ = 0;
      panels_.hide(Panel::Interstitial);
    }
  }
  if (auto report = video_.advance(seconds)) {
    // Code 0 reports a finished load, when no player is up; 1 (watched) and 2 (refused) take the
    // video panel down.
    if (report->code != 0) panels_.hide(Panel::Video);
    deliverVideoResult(report->code, report->amount);
  }
}

void DesktopHost::showDueNotification(int64_t now) {
  auto due = notifications_.takeDue(now);
  if (!due) return;
  const std::string line = "notification (" + std::to_string(*due) + "): " + kNotificationText;
  showNotification(line, kNotificationText, *due);
  engine::log(kTag, line);
  if (record_) shown_.push_back(line);
}

void DesktopHost::openShare(const std::string& text, int kind) {
  recordOnly("openShare", {text, std::to_string(kind)});
}

void DesktopHost::setVideo(int code) {
  recordOnly("setVideo", {std::to_string(code)});
  if (code == 1) {
    video_.load();
  } else if (code == 2) {
    video_.play();
    // Without a loaded video the request is refused and no panel goes up; the game hears of the
    // refusal from the next `tick`.
    if (video_.isPlaying()) panels_.show(Panel::Video);
  } else {
    engine::log(kTag, "setVideo: unknown code " + std::to_string(code));
  }
}

void DesktopHost::setAd(int code) {
  recordOnly("setAd", {std::to_string(code)});
  // Codes 1 and 2 show a panel and their negatives hide it; 3 has no hiding code and is taken down
  // by the timer.
  switch (code) {
    case 1:
      showAdPanel(Panel::Banner);
      break;
    case 2:
      showAdPanel(Panel::IconStrip);
      break;
    case -1:
      panels_.hide(Panel::Banner);
      break;
    case -2:
      panels_.hide(Panel::IconStrip);
      break;
    case 3:
      showAdPanel(Panel::Interstitial);
      // Set even when the placeholders are switched off; a repeated code 3 starts the full time
      // again.
      interstitialLeft_ = settings_.interstitialSeconds;
      break;
    default:
      engine::log(kTag, "setAd: unknown code " + std::to_string(code));
  }
}

void DesktopHost::showAdPanel(Panel panel) {
  if (settings_.showAdPlaceholders) panels_.show(panel);
}

// Asked at every seed put and answered from memory: recorded, but kept out of the log.
bool DesktopHost::isNetworkAvailable() {
  if (record_) record_->add(HostCall{"isNetworkAvailable", {}});
  if (networkOverride_) return *networkOverride_;
  if (settings_.timeServerUrl.empty()) {
    engine::logOnce("desktop-host-no-server", kTag,
                    "no time server configured; the network counts as off");
    return false;
  }
  return reachability_.reachable(settings_.timeServerUrl, settings_.networkTimeoutMs);
}

void DesktopHost::saveImageToDevice(const std::string& path) {
  recordOnly("saveImageToDevice", {path});
  const std::filesystem::path folder =
      settings_.picturesFolder.empty() ? userPicturesFolder() : settings_.picturesFolder;
  if (folder.empty()) {
    engine::log(kTag, "no pictures folder known; " + path + " not saved");
    return;
  }
  // The returned path is not passed on: the game is not told whether the picture was saved, and
  // the outcome shows in the log.
  savePictureInto(path, folder);
}

void DesktopHost::registerNotification(int64_t when) {
  recordOnly("registerNotification", {std::to_string(when)});
  notifications_.registerAt(when, engine::DeviceClock::now());
  // Passes on what is really pending, not `when`: a moment that is not in the future leaves an
  // earlier one in place.
  expectNotification(notifications_.pending(), kNotificationText, engine::DeviceClock::now());
}

void DesktopHost::clearAllNotification() {
  recordOnly("clearAllNotification");
  notifications_.clearAll();
  expectNotification(std::nullopt, kNotificationText, engine::DeviceClock::now());
}

void DesktopHost::recordOnly(const char* hostMethod, std::vector<std::string> args) {
  HostCall call{hostMethod, std::move(args)};
  engine::log(kTag, call.text());
  if (record_) record_->add(std::move(call));
}

void DesktopHost::deliverVideoResult(int code, int amount) {
  engine::log(kTag, "videoResult " + std::to_string(code) + " " + std::to_string(amount));
  reportFromHostThread([code, amount] { videoResultFromHost(code, amount); });
}

void DesktopHost::deliverShareResult(int result) {
  engine::log(kTag, "shareResult " + std::to_string(result));
  reportFromHostThread([result] { shareResultFromHost(result); });
}

}  // namespace desktop_host
