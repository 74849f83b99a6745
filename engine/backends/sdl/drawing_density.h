#pragma once

#include "engine/geometry.h"

namespace engine {

/// Tells the platform the design area the window shows, before the window opens and whenever
/// it changes. The browser page then draws its canvas at no more pixels than one a design point;
/// a desktop window keeps the display's density.
void fitDrawingDensity(Size design);

}  // namespace engine
