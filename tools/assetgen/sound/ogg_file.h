#pragma once

#include "sound/synth.h"

#include <cstdint>
#include <vector>

namespace synth {

/// `samples` (-1 to 1) as a mono Ogg Vorbis file at the synthesiser's rate. The same samples
/// always give the same bytes (a fixed stream serial number), so the pack stays reproducible.
std::vector<uint8_t> oggVorbisFile(const Samples& samples);

}  // namespace synth
