/*
 * Carries out device requests on the desktop through SDL's clipboard, the log and the xdg-open
 * program.
 */
#include "engine/device.h"
#include "engine/log.h"
#include "platform_device_sink.h"

#include <SDL.h>

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves it to the program to declare this; the opener is started with the same environment.
extern char** environ;

namespace engine {

std::unique_ptr<DeviceSink> makePlatformDeviceSink() {
  return std::make_unique<DesktopDeviceSink>();
}

bool DesktopDeviceSink::copyText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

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
  // Returns an error number, not -1. The URL goes over as one argument with no shell to interpret
  // it. Success means only that the opener started.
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
