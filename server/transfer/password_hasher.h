#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Argon2id hashes of the transfer passwords. The cost is a setting: the deployment keeps the
/// default, the tests take the smallest so that a thousand guesses stay quick. At most
/// `parallel` hashes run at once, so a flood of requests cannot take more memory than that
/// many times the memory cost.
class PasswordHasher {
 public:
  struct Cost {
    uint64_t operations = 2;
    size_t memoryBytes = 19u << 20;
  };
  /// The least libsodium accepts: for tests only.
  static constexpr Cost kTestCost{1, 8192};

  explicit PasswordHasher(Cost cost, unsigned parallel = 0);
  ~PasswordHasher();

  /// The encoded hash (algorithm, cost and salt inside); nullopt when memory ran out.
  std::optional<std::string> hash(std::string_view password);
  /// Whether `password` matches `encoded`; libsodium compares in constant time.
  bool verify(std::string_view encoded, std::string_view password);

 private:
  struct Gate;
  Cost cost_;
  std::unique_ptr<Gate> gate_;
};
