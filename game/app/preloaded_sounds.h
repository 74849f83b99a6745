#pragma once

#include <array>

/// Music tracks loaded at launch, so the first play does not wait for the file.
extern const std::array<const char*, 3> kPreloadedMusic;
/// Sound effects loaded at launch, in the order they are loaded.
extern const std::array<const char*, 25> kPreloadedEffects;
