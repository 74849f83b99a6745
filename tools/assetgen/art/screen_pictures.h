#pragma once

#include "art/picture_rule.h"

namespace art {

/// Whole screens and their panels: the splash, the entry and title screens with their logos,
/// the fryer's kitchen, the settings board, the shop, the credits, the wallpaper notice and
/// the item screen's buttons.
PictureRules screenPictures();

}  // namespace art
