#pragma once

#include "common/sdl_handles.h"

#include <string_view>

namespace engine {

/// Side of the placeholder when the missing picture's size is unknown.
constexpr int kPlaceholderSide = 64;

/// A picture that cannot be mistaken for art: a magenta and grey checker with `label` (the
/// missing file's name) written across it in small capitals. Null only when out of memory.
SurfacePtr makePlaceholderPicture(std::string_view label, int width = kPlaceholderSide,
                                  int height = kPlaceholderSide);

}  // namespace engine
