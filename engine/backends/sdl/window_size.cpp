/*
 * Scales the design by one factor of at most 1: 2000 x 1000 on a 1000 x 1000 display opens at 900
 * x 450.
 */
#include "sdl/window_size.h"

#include <algorithm>
#include <cmath>

namespace engine {

Size initialWindowSize(Size usableDisplay, Size design) {
  float scale = 1;
  // Without a positive display size the scale stays 1.
  if (usableDisplay.width > 0 && usableDisplay.height > 0) {
    scale = std::min({scale, kWindowShareOfDisplay * usableDisplay.width / design.width,
                      kWindowShareOfDisplay * usableDisplay.height / design.height});
  }
  return {std::max(1.0f, std::round(design.width * scale)),
          std::max(1.0f, std::round(design.height * scale))};
}

}  // namespace engine
