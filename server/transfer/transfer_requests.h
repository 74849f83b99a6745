#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The bodies of the transfer service's requests, read and checked before anything is stored.
// Every reader either gives the request whole or the reason it was refused.

namespace transfer_requests {

inline constexpr size_t kMaxBodyBytes = 64 * 1024;
inline constexpr size_t kMinPasswordLength = 4;
inline constexpr size_t kMaxPasswordLength = 16;
inline constexpr size_t kMaxSnapshotValues = 256;

struct Refusal {
  std::string reason;
};

/// Make a code: the snapshot to keep and its password, and the code it replaces, made
/// earlier by the same device (which alone holds that code's key).
struct Issue {
  std::string password;
  /// The snapshot as the service keeps it: checked, then written out again compactly.
  std::string snapshot;
  /// The new code's key, chosen and kept by the device before it asks, so that a request
  /// whose answer was lost finds its code again; absent, the service draws one.
  std::optional<std::string> key;
  std::optional<std::string> previousCode;
  std::optional<std::string> previousKey;
};

/// See what a code holds (`reservation` empty), or hold it for the device that takes it.
struct Take {
  std::string code;
  std::string password;
  std::string reservation;
};

/// The device that made a code asks what became of it; `code` empty, the code is found by the
/// key alone (a device whose request to make it got no answer).
struct Status {
  std::string code;
  std::string key;
};

/// The device that took a code has written its snapshot.
struct Confirm {
  std::string code;
  std::string reservation;
};

template <class Request>
using Read = std::variant<Request, Refusal>;

Read<Issue> readIssue(std::string_view body);
/// `withReservation`: the reservation secret is required (holding), else refused (seeing).
Read<Take> readTake(std::string_view body, bool withReservation);
Read<Status> readStatus(std::string_view body);
Read<Confirm> readConfirm(std::string_view body);

/// The password rule: 4-16 characters (UTF-8), none of them a control character.
bool isPassword(std::string_view text);

}  // namespace transfer_requests
