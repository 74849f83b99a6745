// Fuzz entry for the pages the web view shows (terms, news): any bytes read as a page within
// the view's bounds, and every link on it leads to a plain http or https address or nowhere.
#include "html_text.h"
#include "link_address.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPageUrl = "http://127.0.0.1:8080/apps/frydle_news_a.html";
constexpr std::string_view kPageOrigin = "http://127.0.0.1:8080/";

void require(bool condition) {
  if (!condition) std::abort();
}

std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// Whether `href` may name a server: it holds a scheme or "//" once the tabs and line breaks
/// that browsers drop are gone.
bool namesItsOwnHost(std::string_view href) {
  std::string kept;
  for (char c : href) {
    if (c != '\t' && c != '\n' && c != '\r') kept += c;
  }
  return kept.find("//") != std::string::npos || kept.find(':') != std::string::npos;
}

/// A link leads to a web address or nowhere; one that names no host of its own stays on the
/// page's server.
void requireLinkAddress(std::string_view href) {
  const std::string address = engine::resolveLinkAddress(kPageUrl, href);
  if (address.empty()) return;
  const std::string lower = lowered(address);
  require(lower.starts_with("http://") || lower.starts_with("https://"));
  if (!namesItsOwnHost(href)) require(address.starts_with(kPageOrigin));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  const engine::HtmlPage page = engine::readHtmlText(html);
  require(page.blocks.size() <= engine::kMaxHtmlBlocks);
  for (const engine::HtmlBlock& block : page.blocks) {
    require(block.text.size() <= engine::kMaxHtmlBlockBytes);
    if (block.kind == engine::HtmlBlock::Kind::Heading) {
      require(block.level >= 1 && block.level <= 6);
    }
    for (const engine::HtmlLink& link : block.links) requireLinkAddress(link.href);
  }
  requireLinkAddress(html);
  return 0;
}
