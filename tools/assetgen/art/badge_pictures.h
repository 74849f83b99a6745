#pragma once

#include "art/picture_rule.h"

namespace art {

/// Small marks: the new badge, completion marks, the counters' frames and separators, the
/// news badge and the loading word.
PictureRules badgePictures();

}  // namespace art
