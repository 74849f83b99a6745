/*
 * Makes and checks the two kinds of secret text a transfer uses: a short code that people type,
 * and a long key that only programs handle. Both are drawn with libsodium. Typed codes are brought
 * to one spelling before use, while keys must already be in theirs, because the digest is taken
 * over the characters themselves.
 */
#include "server/transfer/transfer_code.h"

#include <algorithm>
#include <sodium.h>

namespace transfer_code {

namespace {

std::string hex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters, and 64 remain after
  // pop_back.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

}  // namespace

std::string generate() {
  std::string code;
  for (size_t i = 0; i < kLength; ++i) {
    // A plain remainder would favour some characters, as 256 is not a multiple of 31;
    // randombytes_uniform does not.
    code += kAlphabet[randombytes_uniform(static_cast<uint32_t>(kAlphabet.size()))];
  }
  return code;
}

std::optional<std::string> normalise(std::string_view typed) {
  if (typed.size() > 64) return std::nullopt;
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    // "abcd-efgh 23" becomes "ABCDEFGH23"; a look-alike such as 0 is refused, not replaced.
    if (kAlphabet.find(upper) == std::string_view::npos) return std::nullopt;
    code += upper;
  }
  if (code.size() != kLength) return std::nullopt;
  return code;
}

std::string randomSecret() {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  return hex(bytes, sizeof bytes);
}

std::string secretDigest(std::string_view secret) {
  unsigned char digest[32];
  // No key or salt goes in, so one secret always gives one digest and a row can be found by it.
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  return hex(digest, sizeof digest);
}

bool isSecret(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace transfer_code
