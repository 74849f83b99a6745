#pragma once

#include "art/picture_rule.h"

namespace art {

/// The collection book: the 22 group tiles and the empty tile with its name, the cover
/// pieces, the detail pages with their empty frames and locks.
PictureRules collectionPictures();

}  // namespace art
