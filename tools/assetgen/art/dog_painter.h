#pragma once

#include "art/dog_design.h"

#include <cairo.h>

namespace art {

/// The box every character is drawn in: the size of the fryer's character pictures.
inline constexpr double kDogBoxWidth = 98;
inline constexpr double kDogBoxHeight = 140;

/// Draws `design` as `kind` filling the dog box whose top-left corner is the current origin.
void drawDog(cairo_t* cr, const DogDesign& design, DogKind kind);
/// The same scaled so the box is `height` tall, centred on (cx, cy).
void drawDogAt(cairo_t* cr, const DogDesign& design, DogKind kind, double cx, double cy,
               double height);

}  // namespace art
