#pragma once

#include <string>

namespace desktop_host {

/// True when a connection to the server of `url` (scheme, host and port; for https also the
/// TLS handshake) can be made within `timeoutMs`. Blocks the caller for at most that long.
bool serverReachable(const std::string& url, long timeoutMs);

}  // namespace desktop_host
