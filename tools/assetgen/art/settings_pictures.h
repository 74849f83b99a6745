#pragma once

#include "art/picture_rule.h"

namespace art {

/// The settings screens' headings, row captions, on/off switches and volume slider.
PictureRules settingsPictures();

}  // namespace art
