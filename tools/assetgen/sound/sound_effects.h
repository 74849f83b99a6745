#pragma once

#include "sound/synth.h"

#include <optional>
#include <string_view>

namespace synth {

/// The game's sound effect of that file name; nothing for a name it does not know.
std::optional<Samples> soundEffect(std::string_view file);

}  // namespace synth
