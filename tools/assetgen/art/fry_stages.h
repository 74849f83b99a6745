#pragma once

#include "art/colour.h"
#include "art/dog_design.h"

#include <cairo.h>

/// The fryer's pictures before and after a character: the three seeds, the batter as it grows,
/// the glow behind the better seeds, the collar left behind and the slot itself. All are drawn
/// in the dog box (98 x 140) except the slot.
namespace art {

enum class Seed { Normal, Cool, Special };

/// Stages 1-3: a small ball of batter on its stick.
void drawSeed(cairo_t* cr, Seed seed);
/// Stages 4-6 (`stage` 2) and 7-9 (`stage` 3): the batter rising in the colour of its family.
void drawGrowing(cairo_t* cr, int stage, DogDesign::Family family);
/// The glow behind a cool or special seed's character.
void drawSeedBack(cairo_t* cr, Seed seed);
/// What is left after 24 hours: the empty stick, the collar and paw prints leading away.
void drawCollarLeftBehind(cairo_t* cr, Colour collar);
/// The slot of the fryer: a pocket of hot oil in a steel basket, `width` x `height`.
void drawFryerSlot(cairo_t* cr, double width, double height);

}  // namespace art
