/*
 * Resolves a link against the page it stands on into an absolute web address, with an empty string
 * meaning that it leads nowhere. The href is first stripped of characters browsers ignore, then a
 * rule is picked by how the link begins, borrowing the missing parts from the page address, and
 * WebAddress encodes the result. openableLinkAddress runs the same path and adds the opener's own
 * check.
 */
#include "link_address.h"

#include "engine/web_address.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Address {
  std::string scheme;     ///< lower case: "http" or "https"
  std::string authority;  ///< host and port
  std::string path;       ///< from its "/", without query and fragment
};

bool isWebScheme(std::string_view scheme) {
  std::string lower(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "http" || lower == "https";
}

/// The scheme of `url` when it starts with one ("mailto" of "mailto:x"), else "".
std::string_view schemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  // A colon after the first "/", "?" or "#" belongs to the path or query, as in "a/b:c". With none
  // of them the search gives npos, and the colon stands.
  if (colon > url.find_first_of("/?#")) return {};
  const std::string_view scheme = url.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
  }
  return scheme;
}

std::optional<Address> split(std::string_view url) {
  const std::string_view scheme = schemeOf(url);
  if (!isWebScheme(scheme) || url.substr(scheme.size(), 3) != "://") return std::nullopt;
  std::string_view rest = url.substr(scheme.size() + 3);
  const std::size_t pathStart = std::min(rest.find_first_of("/?#"), rest.size());
  // Only two schemes get this far, so the length tells them apart, and "HTTP" comes out in lower
  // case.
  Address address{scheme.size() == 4 ? "http" : "https", std::string(rest.substr(0, pathStart)),
                  "/"};
  if (address.authority.empty()) return std::nullopt;
  rest.remove_prefix(pathStart);
  // When a query or nothing follows the host, the path stays the "/" set above.
  if (!rest.empty() && rest.front() == '/') {
    address.path = std::string(rest.substr(0, std::min(rest.find_first_of("?#"), rest.size())));
  }
  return address;
}

/// "/a/b/../c/./d" -> "/a/c/d"; never climbs above the root.
std::string withoutDotSegments(std::string_view path) {
  std::vector<std::string_view> kept;
  bool endsInFolder = false;
  std::size_t start = 1;  // past the leading "/"
  // The bound includes size() so that "/a/" yields a last, empty segment, which sets endsInFolder
  // and so keeps the closing slash.
  while (start <= path.size()) {
    std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    const bool last = end == path.size();
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (segment != "." && !(last && segment.empty())) {
      kept.push_back(segment);
    }
    endsInFolder = last && (segment.empty() || segment == "." || segment == "..");
    start = end + 1;
  }
  std::string out;
  for (std::string_view segment : kept) {
    out += '/';
    out += segment;
  }
  if (out.empty() || endsInFolder) out += '/';
  return out;
}

/// A path with what follows it ("a/b?q#f"): the path cleaned, the rest kept.
std::string cleaned(std::string_view pathAndMore) {
  // Cut before cleaning so that dots in a query survive: "/a/../b?x=../y" becomes "/b?x=../y".
  const std::size_t end = std::min(pathAndMore.find_first_of("?#"), pathAndMore.size());
  return withoutDotSegments(pathAndMore.substr(0, end)) + std::string(pathAndMore.substr(end));
}

// `link` must not be empty, since front() is read; resolveLinkAddress sees to that. On a page with
// the path "/a/b", "c" leads to "/a/c", "../c" to "/c" and "?q" to "/a/b?q".
std::string resolved(std::string_view pageUrl, std::string link) {
  if (!schemeOf(link).empty()) return isWebScheme(schemeOf(link)) ? link : std::string{};
  const std::optional<Address> page = split(pageUrl);
  if (!page) return {};
  const std::string origin = page->scheme + "://" + page->authority;
  // Tested before the single slash, which would match too and take the host for a path.
  if (link.starts_with("//")) return page->scheme + ":" + link;
  if (link.front() == '/') return origin + cleaned(link);
  if (link.front() == '?') return origin + page->path + link;
  const std::string folder = page->path.substr(0, page->path.rfind('/') + 1);
  return origin + cleaned(folder + link);
}

}  // namespace

std::string resolveLinkAddress(std::string_view pageUrl, std::string_view href) {
  // Browsers drop tabs and line breaks anywhere in an address and blanks around it.
  std::string link;
  for (char c : href) {
    if (c != '\t' && c != '\n' && c != '\r') link += c;
  }
  const std::size_t first = link.find_first_not_of(" \f");
  if (first == std::string::npos) return {};
  link = link.substr(first, link.find_last_not_of(" \f") - first + 1);
  // Checked after trimming, so blanks before the "#" do not hide a link to the same page.
  if (link.front() == '#') return {};
  return WebAddress::percentEncodedAfterHost(resolved(pageUrl, std::move(link)));
}

std::string openableLinkAddress(std::string_view pageUrl, std::string_view href) {
  return WebAddress::toOpen(resolveLinkAddress(pageUrl, href)).value_or(std::string{});
}

}  // namespace engine
