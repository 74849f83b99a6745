// The browser's notifications, when the player allows them; else the notification is only
// recorded (the host's log and call record).
#include "notification_display.h"

extern "C" {
void fryer_notify(const char* text, double when);
void fryer_expect_notification(const char* text, double when, double delaySeconds);
}

namespace desktop_host {

void showNotification(const std::string&, const std::string& text, int64_t when) {
  fryer_notify(text.c_str(), static_cast<double>(when));
}

void expectNotification(std::optional<int64_t> when, const std::string& text, int64_t now) {
  // A negative moment clears what was expected.
  fryer_expect_notification(text.c_str(), when ? static_cast<double>(*when) : -1.0,
                            when ? static_cast<double>(*when - now) : 0.0);
}

}  // namespace desktop_host
