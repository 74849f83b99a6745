#pragma once

#include "art/picture_rule.h"

namespace art {

/// Every labelled button of the game in its up ("_off") and pressed ("_on") pictures.
PictureRules buttonPictures();

}  // namespace art
