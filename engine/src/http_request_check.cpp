/*
 * Screens a request before it is sent: the URL must have the http or https scheme, in any letter
 * case, and no header may contain a line break.
 */
#include "http_request_check.h"

#include <cctype>
#include <string_view>

namespace engine {
namespace {

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> invalidRequestReason(const HttpRequest& request) {
  if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://")) {
    return "unsupported URL: " + request.url;
  }
  for (const auto& header : request.headers) {
    // A break would end the header early and make the rest a header of its own.
    if (header.find_first_of("\r\n") != std::string::npos) {
      return "header line with a line break refused";
    }
  }
  return std::nullopt;
}

}  // namespace engine
