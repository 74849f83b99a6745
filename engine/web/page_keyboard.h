#pragma once

#include "engine/sdl_backend.h"

namespace engine {

/// Text entry on `backend` goes through the page's own text input, which brings up a phone's
/// keyboard; SDL's own keyboard text is not heeded.
void usePageKeyboard(SdlBackend& backend);

}  // namespace engine
