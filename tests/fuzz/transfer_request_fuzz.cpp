// Fuzz entry for the transfer service's request bodies: no reader may crash, and whatever one
// accepts must be what the service relies on: a canonical code (or none, for a status by its
// key alone), a password within the rule, secrets of 64 hex digits and a snapshot that reads
// back as the object it was.
#include "server/transfer/transfer_code.h"
#include "server/transfer/transfer_requests.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

namespace requests = transfer_requests;

void require(bool condition) {
  if (!condition) std::abort();
}

void checkCode(const std::string& code) { require(transfer_code::normalise(code) == code); }

void checkIssue(const requests::Issue& issue) {
  require(requests::isPassword(issue.password));
  const auto snapshot = nlohmann::json::parse(issue.snapshot, nullptr, false);
  require(snapshot.is_object() && snapshot.dump() == issue.snapshot);
  require(snapshot["values"].size() <= requests::kMaxSnapshotValues);
  require(!issue.key || transfer_code::isSecret(*issue.key));
  require(issue.previousCode.has_value() == issue.previousKey.has_value());
  if (issue.previousCode) {
    checkCode(*issue.previousCode);
    require(transfer_code::isSecret(*issue.previousKey));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the request; the others are its body.
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      const auto read = requests::readIssue(body);
      if (const auto* issue = std::get_if<requests::Issue>(&read)) checkIssue(*issue);
      break;
    }
    case 1:
    case 2: {
      const bool holding = data[0] % 5 == 2;
      const auto read = requests::readTake(body, holding);
      if (const auto* take = std::get_if<requests::Take>(&read)) {
        checkCode(take->code);
        require(requests::isPassword(take->password));
        require(holding ? transfer_code::isSecret(take->reservation) : take->reservation.empty());
      }
      break;
    }
    case 3: {
      const auto read = requests::readStatus(body);
      if (const auto* status = std::get_if<requests::Status>(&read)) {
        // No code: the code is found by the key alone.
        if (!status->code.empty()) checkCode(status->code);
        require(transfer_code::isSecret(status->key));
      }
      break;
    }
    default: {
      const auto read = requests::readConfirm(body);
      if (const auto* confirm = std::get_if<requests::Confirm>(&read)) {
        checkCode(confirm->code);
        require(transfer_code::isSecret(confirm->reservation));
      }
    }
  }
  return 0;
}
