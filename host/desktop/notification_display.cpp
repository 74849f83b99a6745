/*
 * Prints a due line and flushes it at once, so that it appears without delay even when the output
 * is piped.
 */
#include "notification_display.h"

#include <cstdio>

namespace desktop_host {

void showNotification(const std::string& line, const std::string&, int64_t) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void expectNotification(std::optional<int64_t>, const std::string&, int64_t) {}

}  // namespace desktop_host
