#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Placeholder sounds: short tones, different for every file name, as 16-bit mono PCM WAV.
namespace tone_wav {

constexpr int kSampleRate = 22050;

/// Two short notes (about a quarter second in all).
std::vector<uint8_t> effect(std::string_view name);
/// A two-second phrase of eight notes that loops without a click.
std::vector<uint8_t> music(std::string_view name);

}  // namespace tone_wav
