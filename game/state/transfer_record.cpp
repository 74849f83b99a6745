#include "state/transfer_record.h"

#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/store_keys.h"
#include "state/transfer_client.h"

#include <nlohmann/json.hpp>

namespace transfer_record {

namespace {

using nlohmann::json;

constexpr const char* kTag = "Transfer";

json storedObject(const char* key) {
  const std::string text = engine::KvStore::shared().getString(key, "");
  json value = json::parse(text, nullptr, false);
  return value.is_object() ? value : json();
}

std::string textOf(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

int64_t numberOf(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

void askStatus(const std::string& serviceUrl, std::function<void(bool)> done) {
  const auto own = issued();
  if (!own) {
    done(false);
    return;
  }
  transfer_client::post(
      serviceUrl, "status", transfer_client::codeAndSecretBody(own->code, "key", own->key),
      [done = std::move(done)](const transfer_client::Answer& answer) {
        const std::string state = answer.status == 200 ? answer.text("state") : "";
        if (state == "gone") setIssued(std::nullopt);
        if (state == "taken") engine::log(kTag, "this device's code was taken: the game has moved");
        done(state == "taken");
      });
}

}  // namespace

std::optional<Issued> issued() {
  const json value = storedObject(StoreKey::kTransferIssued);
  if (textOf(value, "code").empty() || textOf(value, "key").empty()) return std::nullopt;
  return Issued{textOf(value, "code"), textOf(value, "key"), numberOf(value, "made"),
                numberOf(value, "expires")};
}

void setIssued(const std::optional<Issued>& issued) {
  if (!issued) {
    engine::KvStore::shared().remove(StoreKey::kTransferIssued);
    return;
  }
  engine::KvStore::shared().setString(StoreKey::kTransferIssued, json{{"code", issued->code},
                                                                      {"key", issued->key},
                                                                      {"made", issued->made},
                                                                      {"expires", issued->expires}}
                                                                     .dump());
}

std::optional<Pending> pending() {
  const json value = storedObject(StoreKey::kTransferPending);
  if (textOf(value, "code").empty() || textOf(value, "reservation").empty()) return std::nullopt;
  return Pending{textOf(value, "code"), textOf(value, "reservation")};
}

void setPending(const std::optional<Pending>& pending) {
  if (!pending) {
    engine::KvStore::shared().remove(StoreKey::kTransferPending);
    return;
  }
  engine::KvStore::shared().setString(
      StoreKey::kTransferPending,
      json{{"code", pending->code}, {"reservation", pending->reservation}}.dump());
}

bool settlePending(int status, const std::string& error) {
  if (status == 200) {
    engine::log(kTag, "the taking is confirmed");
  } else if (status == 404 || status == 409) {
    // The hold ran out and another device took the code, or it expired: the game stays here,
    // and the service will not hear of this taking again.
    engine::log(kTag, "the service no longer holds this taking (" + error + ")");
  } else {
    return false;
  }
  setPending(std::nullopt);
  engine::KvStore::shared().commit();
  return true;
}

void checkAtStart(const std::string& serviceUrl, std::function<void(bool moved)> done) {
  const auto owed = pending();
  if (!owed) {
    askStatus(serviceUrl, std::move(done));
    return;
  }
  transfer_client::post(
      serviceUrl, "confirm",
      transfer_client::codeAndSecretBody(owed->code, "reservation", owed->reservation),
      [serviceUrl, done = std::move(done)](const transfer_client::Answer& answer) mutable {
        settlePending(answer.status, answer.error());
        askStatus(serviceUrl, std::move(done));
      });
}

}  // namespace transfer_record
