#pragma once

#include <optional>
#include <string>
#include <string_view>

/// An http or https address from the settings or the command line, checked so that nothing
/// but a plain address reaches the HTTP client or the browser opener.
struct WebAddress {
  std::string scheme;  ///< "http" or "https", lower case
  std::string host;    ///< a name, an IPv4 address or a bracketed IPv6 address
  int port = 0;        ///< 1-65535; the scheme's own port when the address names none
  std::string path;    ///< empty or beginning with "/", never ending with "/"

  /// Nothing when `text` is not such an address: another scheme, no host, a bad port, user
  /// credentials, blanks or characters outside those of a URL.
  static std::optional<WebAddress> parse(std::string_view text);

  /// "scheme://host:port" followed by the path; the port is left out when it is the scheme's
  /// own.
  std::string text() const;
};
