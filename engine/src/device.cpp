#include "engine/device.h"

#include "engine/log.h"
#include "engine/web_address.h"

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 4096;

std::unique_ptr<DeviceSink>& installedSink() {
  static std::unique_ptr<DeviceSink> sink = std::make_unique<DesktopDeviceSink>();
  return sink;
}

}  // namespace

bool Device::isOpenableUrl(std::string_view url) {
  return url.size() <= kMaxUrlLength && WebAddress::parse(url).has_value();
}

bool Device::openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log("Device", "refused to open URL: " + WebAddress::forLog(url));
    return false;
  }
  return sink().openURL(url);
}

void Device::vibrate(float seconds) {
  if (!(seconds > 0.0f)) return;
  sink().vibrate(seconds);
}

void Device::setSink(std::unique_ptr<DeviceSink> sink) {
  installedSink() = sink ? std::move(sink) : std::make_unique<DesktopDeviceSink>();
}

DeviceSink& Device::sink() { return *installedSink(); }

void DesktopDeviceSink::vibrate(float seconds) {
  char line[48];
  std::snprintf(line, sizeof line, "vibrate %.3f s", seconds);
  log("Device", line);
}

bool DesktopDeviceSink::openURL(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log("Device", "cannot start xdg-open for " + url);
    return false;
  }
  // Reap the opener without holding up the frame.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
