#pragma once

#include "art/picture_rule.h"

namespace art {

/// The three pieces of the dialog frame, and the strips across the top and bottom of screens:
/// the news ticker's ground, the bottom strip and the header bars of the book and gallery.
PictureRules framePictures();

}  // namespace art
