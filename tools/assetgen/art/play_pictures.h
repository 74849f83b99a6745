#pragma once

#include "art/picture_rule.h"

namespace art {

/// The mini-games' header captions and titles, the count-down and its start call, the marks
/// of a wrong tap and of the time running out, and the board's cell frames.
PictureRules playPictures();
/// The fryer's speed-up indicator and the big digits of the collection banner.
PictureRules fryerPictures();

}  // namespace art
