#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>

namespace engine {

/// The pixel size a PNG file declares in its header, read without decoding it; nothing for a
/// file that cannot be read or is not a PNG.
std::optional<Size> pngFileSize(const std::string& fullPath);

}  // namespace engine
