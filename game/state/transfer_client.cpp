/*
 * Builds the JSON bodies of the transfer service's requests, posts them and reads the answers.
 * `post` returns at once and hands an `Answer` to `done` later. The accessors of `Answer` parse
 * the body anew at each call and fall back to an empty value.
 */
#include "state/transfer_client.h"

#include "engine/http_client.h"
#include "engine/random.h"

#include <nlohmann/json.hpp>

namespace transfer_client {

namespace {

using nlohmann::json;

// A body that is not a JSON object, such as an error page, becomes an empty object, so each lookup
// simply finds nothing.
json parsed(const std::string& body) {
  json value = json::parse(body, nullptr, false);
  return value.is_object() ? value : json::object();
}

}  // namespace

std::string Answer::text(const char* name) const {
  const json value = parsed(body);
  const auto found = value.find(name);
  return found != value.end() && found->is_string() ? found->get<std::string>() : "";
}

int64_t Answer::number(const char* name) const {
  const json value = parsed(body);
  const auto found = value.find(name);
  // A fraction or a number written as text also gives 0.
  return found != value.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

std::string Answer::member(const char* name) const {
  const json value = parsed(body);
  const auto found = value.find(name);
  // Text keeps its quotes here, unlike in `text`: for {"state":"gone"} the result is "gone" with
  // the quotation marks.
  return found != value.end() ? found->dump() : "";
}

void post(const std::string& serviceUrl, const std::string& action, std::string jsonBody,
          Done done) {
  engine::HttpRequest request{
      serviceUrl + "/" + action, {"Content-Type: application/json"}, "transfer " + action};
  request.post = true;
  request.body = std::move(jsonBody);
  engine::HttpClient::instance().send(
      std::move(request), [done = std::move(done)](const engine::HttpResponse& response) {
        Answer answer;
        answer.status = static_cast<int>(response.statusCode);
        answer.body.assign(response.body.begin(), response.body.end());
        done(answer);
      });
}

std::string issueBody(const std::string& password, const std::string& snapshot,
                      const std::string& key, const std::string& previousCode,
                      const std::string& previousKey) {
  // The snapshot is parsed so that it nests as an object instead of travelling as quoted text; it
  // must therefore be valid JSON.
  json body{
      {"password", password}, {"snapshot", json::parse(snapshot, nullptr, false)}, {"key", key}};
  if (!previousCode.empty()) body["previous"] = {{"code", previousCode}, {"key", previousKey}};
  return body.dump();
}

std::string takeBody(const std::string& code, const std::string& password,
                     const std::string& reservation) {
  json body{{"code", code}, {"password", password}};
  if (!reservation.empty()) body["reservation"] = reservation;
  return body.dump();
}

std::string codeAndSecretBody(const std::string& code, const char* secretName,
                              const std::string& secret) {
  // `secretName` becomes the member's name: "key" with "ff" gives {"code":...,"key":"ff"}.
  return json{{"code", code}, {secretName, secret}}.dump();
}

std::string newSecret() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string secret;
  // Each digit stands for four bits, so 64 of them hold 256.
  for (int i = 0; i < 64; ++i) secret += kHex[engine::systemRandom() % 16];
  return secret;
}

}  // namespace transfer_client
