#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The absolute http or https address that the link `href` on the page at `pageUrl` leads to,
/// resolved as a browser does ("/a", "../a", "?q", "//host/a"), or "" when it leads nowhere a
/// browser could be sent: another scheme (mailto:, javascript:), a place on the same page
/// ("#part"), nothing at all, or a page address that is not http or https itself. What
/// follows the host is sent as a browser sends it: blanks, quotes and non-ASCII text as %XX.
std::string resolveLinkAddress(std::string_view pageUrl, std::string_view href);

}  // namespace engine
