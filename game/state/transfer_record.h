#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What this device keeps of the transfer service: the code it made last, the key of a code it
// asked for and never heard of, and a game taken from another device whose taking is still to
// be confirmed. All of it stays with the device.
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
  /// This device's own game (a snapshot) and code from before the taken game was written, put
  /// back when the service refuses the taking; empty in a note an older game wrote.
  std::string ownGame;
  std::optional<Issued> ownIssued;
};

std::optional<Issued> issued();
void setIssued(const std::optional<Issued>& issued);
std::optional<Pending> pending();
void setPending(const std::optional<Pending>& pending);
/// Empty when no request to make a code is without its answer.
std::string issuingKey();
void setIssuingKey(const std::string& key);

/// What the player is told when a taking is undone.
inline constexpr const char* kUndoneText =
    "このコードは別の端末で引き継がれたか、\n有効期限が切れていました。\n"
    "引き継ぎを取り消し、この端末の\nもとのデータに戻しました。";

enum class Taking {
  /// The service counts the taking: the game now lives here.
  kConfirmed,
  /// Another device took the code, or it expired: this device's own game is back.
  kUndone,
  /// Refused, with no own game kept (a note of an older game): the copy here must go.
  kCopyMustGo,
  /// No answer that settles it: the note stays, and the game must not be played yet.
  kUnsettled,
};

/// Settles the note of a taking by the service's answer to its confirmation (`status` 0: none
/// came), and commits what it changed.
Taking settlePending(int status, const std::string& error);

enum class AtStart { kGoOn, kMoved, kTakingUndone, kTakingUnsettled };

/// At a start with the network: settles a taking still owed, finds the code of a request whose
/// answer was lost, then asks whether this device's own code was taken (`kMoved`: the game has
/// moved to another device). A service out of reach is `kGoOn`, unless a taking is owed.
void checkAtStart(const std::string& serviceUrl, std::function<void(AtStart)> done);

}  // namespace transfer_record
