#include "sdl/renderer_choice.h"

#include <string>
#include <system_error>

namespace engine {

#ifdef __linux__

namespace {

bool isGraphicsNode(const std::string& name) {
  return name.starts_with("renderD") || name.starts_with("card");
}

}  // namespace

bool hasGraphicsDevice(const std::filesystem::path& deviceRoot) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(deviceRoot / "dri", error)) {
    if (isGraphicsNode(entry.path().filename().string())) return true;
  }
  // Vendor drivers with nodes of their own: NVIDIA's, and the GPU of a Windows host.
  return std::filesystem::exists(deviceRoot / "nvidia0", error) ||
         std::filesystem::exists(deviceRoot / "dxg", error);
}

#else

bool hasGraphicsDevice(const std::filesystem::path&) { return true; }

#endif

}  // namespace engine
