#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

/// `surface` encoded as a PNG file in memory.
std::optional<std::vector<uint8_t>> pngBytes(SDL_Surface* surface);
