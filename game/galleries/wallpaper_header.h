#pragma once

#include <functional>

namespace engine {
class Node;
}

/// The top of the wallpaper gallery: the news ticker, the bar, the count of unlocked
/// wallpapers over the total (with the complete mark once all are unlocked) and the close
/// button; and the banner picture at the bottom.
namespace wallpaper_header {

inline constexpr const char* kCountName = "wallpaper_count";
inline constexpr const char* kTotalName = "wallpaper_total";
inline constexpr const char* kCompleteName = "wallpaper_complete";
inline constexpr const char* kCloseName = "wallpaper_close";

/// Adds the header to `screen`; `onClose` runs when the close button is tapped.
void addTo(engine::Node& screen, std::function<void()> onClose);

}  // namespace wallpaper_header
