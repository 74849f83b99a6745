// The browser knows whether it is online; a server that is down shows in the time fetch's own
// failure, which leads to the connection-error screen.
#include "network_probe.h"

extern "C" int fryer_browser_online();

namespace desktop_host {

bool serverReachable(const std::string&, long, CheckCancel&) { return fryer_browser_online() != 0; }

void prepareServerChecks() {}

std::future<void> checkInBackground(std::function<void()> check) {
  check();
  std::promise<void> ended;
  ended.set_value();
  return ended.get_future();
}

}  // namespace desktop_host
