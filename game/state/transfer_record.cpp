/*
 * Keeps what this device knows about game transfers in the shared store and settles it with the
 * service at start. Three records are held as JSON text: the code this device issued, a taking not
 * yet confirmed, and the key of a code still being asked for. `checkAtStart` works through them in
 * a fixed order: the taking first, then the key, then the issued code, each step starting when the
 * answer to the one before it is in. The setters only change the store; `commit` saves several
 * changes together.
 */
#include "state/transfer_record.h"

#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/store_keys.h"
#include "state/store_snapshot.h"
#include "state/transfer_client.h"

#include <nlohmann/json.hpp>

namespace transfer_record {

namespace {

using nlohmann::json;

constexpr const char* kTag = "Transfer";

json storedObject(const char* key) {
  const std::string text = engine::KvStore::shared().getString(key, "");
  json value = json::parse(text, nullptr, false);
  // Missing or malformed text becomes a null value, in which `find` finds nothing, so the readers
  // below need no test of their own.
  return value.is_object() ? value : json();
}

void storeObject(const char* key, const std::optional<json>& value) {
  if (!value) {
    engine::KvStore::shared().remove(key);
    return;
  }
  engine::KvStore::shared().setString(key, value->dump());
}

std::string textOf(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

int64_t numberOf(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

std::optional<Issued> issuedFrom(const json& value) {
  // A code is of use only with its key, since asking about it takes both. The two times may be
  // missing and then read as 0.
  if (!value.is_object() || textOf(value, "code").empty() || textOf(value, "key").empty()) {
    return std::nullopt;
  }
  return Issued{textOf(value, "code"), textOf(value, "key"), numberOf(value, "made"),
                numberOf(value, "expires")};
}

json jsonOf(const Issued& issued) {
  return {{"code", issued.code},
          {"key", issued.key},
          {"made", issued.made},
          {"expires", issued.expires}};
}

void commit() {
  if (!engine::KvStore::shared().commit()) {
    engine::log(kTag, "the transfer record waits for the next commit");
  }
}

// The taken game goes, and this device's own comes back with its code, in one commit.
void undoTaking(const Pending& owed) {
  if (auto own = store_snapshot::check(owed.ownGame)) {
    store_snapshot::write(*own, engine::KvStore::shared());
  }
  // The code is restored by hand because `store_snapshot::write` leaves the transfer keys alone.
  setIssued(owed.ownIssued);
  // Clearing the record in the same commit as the game's return keeps a restart from finding the
  // one without the other.
  setPending(std::nullopt);
  commit();
}

void askStatus(const std::string& serviceUrl, std::function<void(AtStart)> done) {
  const auto own = issued();
  if (!own) {
    done(AtStart::kGoOn);
    return;
  }
  transfer_client::post(
      serviceUrl, "status", transfer_client::codeAndSecretBody(own->code, "key", own->key),
      [done = std::move(done)](const transfer_client::Answer& answer) {
        // Anything but a 200 leaves the state empty, so an unreachable service lets the game go on
        // with its code kept.
        const std::string state = answer.status == 200 ? answer.text("state") : "";
        // The service no longer holds this code, so there is nothing left to ask about at later
        // starts.
        if (state == "gone") setIssued(std::nullopt);
        if (state == "taken") engine::log(kTag, "this device's code was taken: the game has moved");
        done(state == "taken" ? AtStart::kMoved : AtStart::kGoOn);
      });
}

// A code asked for whose answer never came is found by its key and becomes this device's code.
void findIssuing(const std::string& serviceUrl, std::function<void(AtStart)> done) {
  const std::string key = issuingKey();
  if (key.empty()) {
    askStatus(serviceUrl, std::move(done));
    return;
  }
  transfer_client::post(
      serviceUrl, "status", json{{"key", key}}.dump(),
      [serviceUrl, key, done = std::move(done)](const transfer_client::Answer& answer) mutable {
        // Other answers keep the key, so the question is put again at the next start.
        if (answer.status == 200) {
          if (answer.text("state") != "gone") {
            engine::log(kTag, "found the code asked for before: " + answer.text("code"));
            setIssued(
                Issued{answer.text("code"), key, answer.number("made"), answer.number("expires")});
          }
          // The key is dropped whether the code was found or gone, and one commit saves this
          // together with the new code.
          setIssuingKey("");
          commit();
        }
        // Asked last, so that a code just found is checked in the same start.
        askStatus(serviceUrl, std::move(done));
      });
}

}  // namespace

std::optional<Issued> issued() { return issuedFrom(storedObject(StoreKey::kTransferIssued)); }

void setIssued(const std::optional<Issued>& issued) {
  storeObject(StoreKey::kTransferIssued,
              issued ? std::optional<json>(jsonOf(*issued)) : std::nullopt);
}

std::optional<Pending> pending() {
  const json value = storedObject(StoreKey::kTransferPending);
  // Without both the code and the reservation the taking could not be confirmed, so a partial
  // record counts as none.
  if (textOf(value, "code").empty() || textOf(value, "reservation").empty()) return std::nullopt;
  const auto own = value.find("own");
  const auto ownIssued = value.find("own_issued");
  // An empty `ownGame` means that no game of this device was kept; `settlePending` decides by it.
  return Pending{textOf(value, "code"), textOf(value, "reservation"),
                 own != value.end() && own->is_object() ? own->dump() : "",
                 ownIssued != value.end() ? issuedFrom(*ownIssued) : std::nullopt};
}

void setPending(const std::optional<Pending>& pending) {
  if (!pending) {
    storeObject(StoreKey::kTransferPending, std::nullopt);
    return;
  }
  json value{{"code", pending->code}, {"reservation", pending->reservation}};
  // The game is nested as an object, not as quoted text. Text that is not a JSON object is left
  // out, and `pending` then reads it back as "".
  if (json own = json::parse(pending->ownGame, nullptr, false); own.is_object()) {
    value["own"] = std::move(own);
  }
  if (pending->ownIssued) value["own_issued"] = jsonOf(*pending->ownIssued);
  storeObject(StoreKey::kTransferPending, value);
}

std::string issuingKey() { return textOf(storedObject(StoreKey::kTransferIssuing), "key"); }

void setIssuingKey(const std::string& key) {
  storeObject(StoreKey::kTransferIssuing,
              key.empty() ? std::nullopt : std::optional<json>(json{{"key", key}}));
}

// Turns the service's answer to a confirmation into what happens to the taken game. With nothing
// pending the result is `kConfirmed`, so calling it again after a settled taking does no harm.
Taking settlePending(int status, const std::string& error) {
  const auto owed = pending();
  if (!owed) return Taking::kConfirmed;
  if (status == 200) {
    engine::log(kTag, "the taking is confirmed");
    setPending(std::nullopt);
    commit();
    return Taking::kConfirmed;
  }
  // Only the service's own word settles it: a proxy's error page says nothing of the code.
  const bool refused = error == "unknown_code" || error == "superseded" || error == "malformed";
  // No answer at all, with status 0 and an empty error, ends here as well. The record stays, and
  // the next start asks again.
  if (!refused) return Taking::kUnsettled;
  // The hold ran out and another device took the code, or it expired: the game lives on
  // elsewhere, so the copy written here must not be played.
  engine::log(kTag, "the service refused this taking (" + error + ")");
  // There is no game to return to. The record is not cleared, so a later start asks again and, if
  // refused again, comes to the same result.
  if (owed->ownGame.empty()) return Taking::kCopyMustGo;
  undoTaking(*owed);
  engine::log(kTag, "this device's own game is back");
  return Taking::kUndone;
}

// The taking is settled first because undoing it brings back this device's own code, which the
// later steps then ask about. Each path calls `done` once; with nothing to ask the service, that
// happens before this function returns.
void checkAtStart(const std::string& serviceUrl, std::function<void(AtStart)> done) {
  const auto owed = pending();
  if (!owed) {
    findIssuing(serviceUrl, std::move(done));
    return;
  }
  transfer_client::post(
      serviceUrl, "confirm",
      transfer_client::codeAndSecretBody(owed->code, "reservation", owed->reservation),
      [serviceUrl, done = std::move(done)](const transfer_client::Answer& answer) mutable {
        switch (settlePending(answer.status, answer.error())) {
          case Taking::kConfirmed:
            findIssuing(serviceUrl, std::move(done));
            return;
          case Taking::kUndone:
            // The code this device had made is its own again, and may have been taken since.
            findIssuing(serviceUrl, [done = std::move(done)](AtStart next) {
              // A game that has moved on outweighs the news that the taking was undone, since the
              // restored game must not be played either.
              done(next == AtStart::kMoved ? next : AtStart::kTakingUndone);
            });
            return;
          case Taking::kCopyMustGo:
            done(AtStart::kMoved);
            return;
          case Taking::kUnsettled:
            engine::log(kTag, "the taking is not yet confirmed: the game waits for it");
            done(AtStart::kTakingUnsettled);
            return;
        }
      });
}

}  // namespace transfer_record
