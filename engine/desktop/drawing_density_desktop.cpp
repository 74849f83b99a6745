#include "sdl/drawing_density.h"

namespace engine {

// A desktop window is drawn at the display's density: its size is the player's to choose.
void fitDrawingDensity(Size) {}

}  // namespace engine
