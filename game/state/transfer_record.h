#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What this device keeps of the transfer service: the code it made last, and a game taken
// from another device whose taking is still to be confirmed. Both stay with the device.
namespace transfer_record {

struct Issued {
  std::string code;
  std::string key;
  int64_t made = 0;
  int64_t expires = 0;
};

struct Pending {
  std::string code;
  std::string reservation;
};

std::optional<Issued> issued();
void setIssued(const std::optional<Issued>& issued);
std::optional<Pending> pending();
void setPending(const std::optional<Pending>& pending);

/// After the service's answer to a confirmation (`status` 0: none came): true when the
/// service has settled the taking either way, and the note of it is dropped; false when it
/// is kept for the next start.
bool settlePending(int status, const std::string& error);

/// At a start with the network: confirms a taking still owed, then asks whether this device's
/// own code was taken. `done(true)` when it was (the game has moved to another device),
/// `done(false)` otherwise, also when the service could not be reached.
void checkAtStart(const std::string& serviceUrl, std::function<void(bool moved)> done);

}  // namespace transfer_record
