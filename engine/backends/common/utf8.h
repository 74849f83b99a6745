#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The byte offset just past the code point that starts at `pos`. A malformed byte counts as
/// one code point of its own, so broken text still advances and never reads past the end.
std::size_t nextCodePoint(std::string_view text, std::size_t pos);
/// The code point that starts at `pos`; U+FFFD for a malformed sequence.
char32_t codePointAt(std::string_view text, std::size_t pos);

}  // namespace engine
