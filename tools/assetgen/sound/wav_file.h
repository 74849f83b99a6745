#pragma once

#include "sound/synth.h"

#include <cstdint>
#include <vector>

namespace synth {

/// `samples` (-1 to 1) as a 16-bit mono PCM WAV file at the synthesiser's rate.
std::vector<uint8_t> wavFile(const Samples& samples);

}  // namespace synth
