#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace transfer_code {

/// Ten characters a player reads off one screen and types on another: digits and capitals
/// without the look-alikes 0/O, 1/I/L.
inline constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr size_t kLength = 10;

/// A new code from the system's secure random source, each character uniform.
std::string generate();
/// The code as typed made canonical (lower case raised, spaces and hyphens dropped); nullopt
/// when it is not ten characters of the alphabet.
std::optional<std::string> normalise(std::string_view typed);
/// A secret of 32 random bytes as 64 lower-case hex digits.
std::string randomSecret();
/// Hex of the BLAKE2b digest of a secret: how secrets are kept, never in the clear.
std::string secretDigest(std::string_view secret);
/// True for 64 lower-case hex digits.
bool isSecret(std::string_view text);

}  // namespace transfer_code
