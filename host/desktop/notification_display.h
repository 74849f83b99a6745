#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace desktop_host {

/// Shows a notification that came due at `when` (device-clock seconds): on the desktop
/// `line` is printed; a browser page shows `text` as one of the browser's notifications
/// when the player allows them.
void showNotification(const std::string& line, const std::string& text, int64_t when);

/// The moment of the pending notification, or none, for a platform that shows it by itself
/// while the game's frames are stopped (a browser tab in the background); `now` in the same
/// clock. Nothing to do on the desktop, whose frames never stop for long.
void expectNotification(std::optional<int64_t> when, const std::string& text, int64_t now);

}  // namespace desktop_host
