/*
 * Splits an http or https address into scheme, host, port, path and query, puts one back together,
 * and prepares raw text for opening or logging. parse is the gate: it refuses text at the first
 * check that fails. toOpen percent-encodes what follows the host and then asks parse, while forLog
 * works on unparsed text, so it also serves addresses that parse refuses.
 */
#include "engine/web_address.h"

#include "engine/log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

int defaultPort(const std::string& scheme) { return scheme == "https" ? 443 : 80; }

bool isHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 127 can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  });
}

bool isBracketedIpv6(std::string_view host) {
  // Four characters is the length of "[::]", the shortest form let through.
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const auto inner = host.substr(1, host.size() - 2);
  return std::all_of(inner.begin(), inner.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
  });
}

std::optional<int> parsePort(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars stops quietly at the first character that is no digit, so "80a" is caught only by
  // comparing the end. A number too big for int comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Also refuses "-1", which from_chars reads without complaint.
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// Where the user name and password of `text` end (its last "@" after the scheme), or npos.
/// Any "@" counts, also one past the host: a password may hold "/" or "#".
std::size_t userInfoEnd(std::string_view text) {
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::string_view::npos;
  const auto at = text.rfind('@');
  // An "@" before "://" belongs to no credentials and is not counted.
  return at != std::string_view::npos && at > schemeEnd ? at : std::string_view::npos;
}

}  // namespace

bool WebAddress::isUrlCharacter(char c) {
  static constexpr std::string_view kAllowed = "-._~:/?#[]!$&'()*+,;=%@";
  return std::isalnum(static_cast<unsigned char>(c)) || kAllowed.find(c) != std::string_view::npos;
}

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
  // Runs before any splitting, so no later step meets a blank, a control character or a quote.
  // Empty text passes here and fails at the missing "://".
  if (!std::all_of(text.begin(), text.end(), isUrlCharacter)) return std::nullopt;
  const auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  WebAddress address;
  address.scheme = lowerCase(text.substr(0, schemeEnd));
  if (address.scheme != "http" && address.scheme != "https") return std::nullopt;

  const auto rest = text.substr(schemeEnd + 3);
  const auto authorityEnd = rest.find_first_of("/?#");
  const auto authority = rest.substr(0, authorityEnd);
  // Credentials in an address would sit in a plain-text file and in every log line.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;

  const auto portColon = authority.rfind(':');
  // The last colon starts a port only when no "]" follows it. In "[::1]" it lies inside the
  // brackets, so the whole is the host; in "[::1]:8080" it stands behind them.
  const bool hasPort = portColon != std::string_view::npos &&
                       authority.find(']', portColon) == std::string_view::npos;
  const auto host = hasPort ? authority.substr(0, portColon) : authority;
  if (!isHostName(host) && !isBracketedIpv6(host)) return std::nullopt;
  address.host = lowerCase(host);
  if (hasPort) {
    const auto port = parsePort(authority.substr(portColon + 1));
    if (!port) return std::nullopt;
    address.port = *port;
  } else {
    address.port = defaultPort(address.scheme);
  }

  // A query may follow the host straight away ("https://example.com?x=1").
  const auto afterHost =
      authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  // find_first_of gives npos when there is no query; the minimum turns that into the full length,
  // so the substr at that point below yields an empty query instead of throwing.
  const auto queryStart = std::min(afterHost.find_first_of("?#"), afterHost.size());
  address.path = std::string(afterHost.substr(0, queryStart));
  address.query = std::string(afterHost.substr(queryStart));
  while (!address.path.empty() && address.path.back() == '/') address.path.pop_back();
  return address;
}

std::optional<std::string> WebAddress::toOpen(std::string_view text) {
  if (text.size() > kMaxLengthToOpen) return std::nullopt;
  // Encoded, these would reach the browser disguised as harmless text.
  if (escapedForLog(text) != text) return std::nullopt;
  std::string encoded = percentEncodedAfterHost(text);
  if (!parse(encoded)) return std::nullopt;
  return encoded;
}

// The part up to the host stays as it is, so that parse still sees and refuses odd characters
// there. "%" counts as a URL character, so text already encoded is not encoded twice; a UTF-8 "é"
// after the host becomes "%C3%A9".
std::string WebAddress::percentEncodedAfterHost(std::string_view text) {
  const std::size_t schemeEnd = text.find("://");
  const std::size_t hostEnd =
      std::min(text.find_first_of("/?#", schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3),
               text.size());
  std::string out(text.substr(0, hostEnd));
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text.substr(hostEnd)) {
    if (isUrlCharacter(c)) {
      out += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string WebAddress::forLog(std::string_view text) {
  const auto at = userInfoEnd(text);
  if (at == std::string_view::npos) return escapedForLog(text);
  const auto authorityStart = text.find("://") + 3;
  return escapedForLog(std::string(text.substr(0, authorityStart)) + "***" +
                       std::string(text.substr(at)));
}

std::string WebAddress::text() const {
  std::string url = scheme + "://" + host;
  if (port != defaultPort(scheme)) url += ":" + std::to_string(port);
  return url + path + query;
}

}  // namespace engine
