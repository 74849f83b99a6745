#pragma once

#include <cstddef>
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
  std::string query;   ///< what follows the path, from its "?" or "#"; empty when nothing does

  /// Nothing when `text` is not such an address: another scheme, no host, a port outside
  /// 1-65535, a user name or password, blanks, control or bidirectional-override characters,
  /// or any other character outside those of a URL.
  static std::optional<WebAddress> parse(std::string_view text);

  /// Longest text `toOpen` takes.
  static constexpr std::size_t kMaxLengthToOpen = 4096;

  /// `text` as a browser is given it: what follows the host percent-encoded where an address
  /// cannot hold it as it stands (Japanese text, blanks, quotes), as a browser sends it.
  /// Nothing when it is no `parse`-able address even so, is longer than `kMaxLengthToOpen`, or
  /// holds control or bidirectional characters or bytes that are not UTF-8, which encoding
  /// would only hide.
  static std::optional<std::string> toOpen(std::string_view text);

  /// `text` with each byte after its host that `isUrlCharacter` refuses written as %XX.
  static std::string percentEncodedAfterHost(std::string_view text);

  /// A character an address may hold as it stands: letters, digits and "-._~:/?#[]!$&'()*+,;=%@".
  static bool isUrlCharacter(char c);

  /// `text` fit for a log line, whether or not it parses: a user name and password before the
  /// host are left out ("http://***@host/") and control characters are escaped.
  static std::string forLog(std::string_view text);

  /// "scheme://host:port" followed by the path and the query; the port is left out when it is
  /// the scheme's own.
  std::string text() const;
};

}  // namespace engine
