#pragma once

namespace engine {
class Node;
}

/// The kitchen behind the screens that name no picture of their own to fill the screen: the
/// checked cloth with the wooden counter along the bottom.
namespace ScreenBackdrop {

inline constexpr const char* kPicture = "screen_back.png";
inline constexpr const char* kName = "screen_back";

/// Adds the backdrop to `screen` under everything added after it (call it first).
void addTo(engine::Node& screen);

}  // namespace ScreenBackdrop
