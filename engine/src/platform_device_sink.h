#pragma once

#include "engine/device.h"

#include <memory>

namespace engine {

/// The sink `Device` starts with and goes back to: the desktop's, or the browser page's in the
/// web build (each build links one definition).
std::unique_ptr<DeviceSink> makePlatformDeviceSink();

}  // namespace engine
