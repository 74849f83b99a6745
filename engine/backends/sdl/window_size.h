#pragma once

#include "engine/geometry.h"

namespace engine {

/// Share of the usable display the window takes at most when it opens.
constexpr float kWindowShareOfDisplay = 0.9f;

/// The window size at start: the design's aspect ratio, no larger than the design itself and
/// no more than 90% of the usable display in either direction; at least 1 x 1.
Size initialWindowSize(Size usableDisplay, Size design);

}  // namespace engine
