#include "engine/device.h"

#include "engine/log.h"

#include <cctype>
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

bool hasSchemeNoCase(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

}  // namespace

bool Device::isOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  std::string_view rest;
  if (hasSchemeNoCase(url, "http://")) {
    rest = url.substr(7);
  } else if (hasSchemeNoCase(url, "https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, hostEnd);
  const std::size_t at = authority.rfind('@');
  const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

bool Device::openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log("Device", "refused to open URL: " + url);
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
