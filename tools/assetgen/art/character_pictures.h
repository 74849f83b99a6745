#pragma once

#include "art/picture_rule.h"

namespace art {

/// The fryer's character pictures: the 88 characters, the growth stages, the seed glows, the
/// collars and the slot.
PictureRules characterPictures();

}  // namespace art
