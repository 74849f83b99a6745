#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game's side of the maker's transfer service: JSON POSTs under the service's address,
// answered on the main thread.
namespace transfer_client {

struct Answer {
  /// 0 when no answer came (no network, the server down, a time-out).
  int status = 0;
  std::string body;

  bool reached() const { return status != 0; }
  /// The text member `name` of the body, "" when it has none.
  std::string text(const char* name) const;
  /// The integer member `name` of the body, 0 when it has none.
  int64_t number(const char* name) const;
  /// The raw JSON of the member `name`, "" when it has none.
  std::string member(const char* name) const;
  /// The service's word for a refusal ("wrong_password", "locked" ...), "" for a success.
  std::string error() const { return text("error"); }
};

using Done = std::function<void(const Answer&)>;

/// POSTs `jsonBody` to `serviceUrl` + "/" + `action`; `done` runs on the main thread.
void post(const std::string& serviceUrl, const std::string& action, std::string jsonBody,
          Done done);

// The bodies of the service's requests.
std::string issueBody(const std::string& password, const std::string& snapshot,
                      const std::string& key, const std::string& previousCode,
                      const std::string& previousKey);
std::string takeBody(const std::string& code, const std::string& password,
                     const std::string& reservation);
std::string codeAndSecretBody(const std::string& code, const char* secretName,
                              const std::string& secret);

/// 64 hex digits from the system's random source: a code's key, or the secret that holds a
/// code for this device while it writes the game.
std::string newSecret();

}  // namespace transfer_client
