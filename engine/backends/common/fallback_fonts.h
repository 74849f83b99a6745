#pragma once

#include <array>

namespace engine {

/// System fonts with Japanese glyphs, tried in order when a label's own font cannot be opened,
/// so the text still reads. First faces of collections are the Japanese ones.
inline constexpr std::array<const char*, 3> kFallbackFonts = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

}  // namespace engine
