/*
 * Hashes and checks passwords with libsodium, letting only a fixed number of these memory-hungry
 * calls run at once. Both operations take a slot from a shared semaphore and block until one is
 * free; the slot is given back on every return path.
 */
#include "server/transfer/password_hasher.h"

#include <algorithm>
#include <semaphore>
#include <sodium.h>
#include <thread>

struct PasswordHasher::Gate {
  explicit Gate(unsigned count) : slots(count) {}
  std::counting_semaphore<1024> slots;
};

namespace {

class GateHold {
 public:
  explicit GateHold(std::counting_semaphore<1024>& slots) : slots_(slots) { slots_.acquire(); }
  ~GateHold() { slots_.release(); }
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;

 private:
  std::counting_semaphore<1024>& slots_;
};

}  // namespace

PasswordHasher::PasswordHasher(Cost cost, unsigned parallel) : cost_(cost) {
  // Returns 1 when already initialised, so only a negative result is fatal.
  if (sodium_init() < 0) std::abort();
  // The core count may be reported as 0, which would leave no slot and block every call.
  if (parallel == 0) parallel = std::max(1u, std::thread::hardware_concurrency());
  // The semaphore's type allows no more than 1024 slots.
  gate_ = std::make_unique<Gate>(std::min(parallel, 1024u));
}

PasswordHasher::~PasswordHasher() = default;

std::optional<std::string> PasswordHasher::hash(std::string_view password) {
  char encoded[crypto_pwhash_STRBYTES];
  GateHold hold(gate_->slots);
  if (crypto_pwhash_str_alg(encoded, password.data(), password.size(), cost_.operations,
                            cost_.memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return std::string(encoded);
}

bool PasswordHasher::verify(std::string_view encoded, std::string_view password) {
  // libsodium wants a zero-terminated string, which a string_view does not promise.
  const std::string terminated(encoded);
  GateHold hold(gate_->slots);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}
