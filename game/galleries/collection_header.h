#pragma once

#include <functional>

namespace engine {
class Node;
}

/// The top of both collection screens: the news ticker, the bar, the count of characters made
/// over the total (with the complete mark once all are made) and the close button.
namespace collection_header {

inline constexpr const char* kCountName = "collection_count";
inline constexpr const char* kTotalName = "collection_total";
inline constexpr const char* kCompleteName = "collection_complete";
inline constexpr const char* kCloseName = "button_close";

/// Adds the header to `screen`; `onClose` runs when the close button is tapped.
void addTo(engine::Node& screen, std::function<void()> onClose);

}  // namespace collection_header
