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

/// What a page's link opens: `resolveLinkAddress`, kept only when the browser opener takes it
/// (`WebAddress::toOpen`: no user name or password, a good port ...); "" otherwise, and the
/// link is shown as plain text.
std::string openableLinkAddress(std::string_view pageUrl, std::string_view href);

}  // namespace engine
