#pragma once

#include "art/picture_rule.h"

namespace art {

/// The 20 wallpapers, each a scene of the characters, and their gallery tiles (tile 0 is the
/// locked one).
PictureRules wallpaperPictures();

}  // namespace art
