#pragma once

#include "sound/synth.h"

#include <optional>
#include <string_view>

namespace synth {

/// The game's music of that file name ("title.wav", "loop.wav", "minigame.wav"), a loop whose
/// end joins its start without a seam; nothing for a name it does not know.
std::optional<Samples> musicTrack(std::string_view file);

/// Length in seconds of the loop of `file`, 0 for an unknown name.
double musicSeconds(std::string_view file);

}  // namespace synth
