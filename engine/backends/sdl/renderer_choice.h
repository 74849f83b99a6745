#pragma once

#include <filesystem>

namespace engine {

/// Whether the machine has a graphics device that OpenGL could drive: a kernel render or card
/// node, or a vendor's own device node, under `deviceRoot` (normally /dev). Without one,
/// SDL's OpenGL renderer runs on a software rasterizer, which starts several times slower and
/// holds some 90 MB more than SDL's own software renderer. Off Linux there always is one.
bool hasGraphicsDevice(const std::filesystem::path& deviceRoot = "/dev");

}  // namespace engine
