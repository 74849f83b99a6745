#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A plain http or https address: what the game lets reach the HTTP client or the browser
/// opener, whether it comes from the settings of the installation or from a downloaded file.
struct WebAddress {
  std::string scheme;  ///< "http" or "https", lower case
  std::string host;    ///< a name, an IPv4 address or a bracketed IPv6 address
  int port = 0;        ///< 1-65535; the scheme's own port when the address names none
  std::string path;    ///< empty or beginning with "/", never ending with "/"

  /// Nothing when `text` is not such an address: another scheme, no host, a port outside
  /// 1-65535, a user name or password, blanks, control or bidirectional-override characters,
  /// or any other character outside those of a URL.
  static std::optional<WebAddress> parse(std::string_view text);

  /// A character an address may hold as it stands: letters, digits and "-._~:/?#[]!$&'()*+,;=%@".
  static bool isUrlCharacter(char c);

  /// `text` fit for a log line, whether or not it parses: a user name and password before the
  /// host are left out ("http://***@host/") and control characters are escaped.
  static std::string forLog(std::string_view text);

  /// "scheme://host:port" followed by the path; the port is left out when it is the scheme's
  /// own.
  std::string text() const;
};

}  // namespace engine
