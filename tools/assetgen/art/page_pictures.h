#pragma once

#include "art/picture_rule.h"

namespace art {

/// Pictures that explain or celebrate: the six help pages, the speed-up offer and its help,
/// and the lucky-day notice.
PictureRules pagePictures();

}  // namespace art
