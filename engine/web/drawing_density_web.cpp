#include "sdl/drawing_density.h"

// The browser's side, in drawing_density.js.
extern "C" void engine_page_fit_density(float designWidth, float designHeight);

namespace engine {

void fitDrawingDensity(Size design) { engine_page_fit_density(design.width, design.height); }

}  // namespace engine
