#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The big percentage of the collection that scrolls across the fryer at a milestone: a row
/// of digit pictures ("3.png", "0.png") and "%.png".
namespace collection_banner {

/// Where the first picture's centre starts: the right edge of the screen, half way up.
inline constexpr float kStartX = 640;
inline constexpr float kStartY = 568;

/// The pictures of the percentage of a collection of `count` (of 88), left to right.
std::vector<std::string> picturesFor(int count);
/// Adds the pictures for `count` to `container`, each after the one before it.
void addTo(engine::Node& container, int count);

}  // namespace collection_banner
