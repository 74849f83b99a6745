// The desktop's web view shows the page's text, read with gumbo, in its scroll area.
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/web_address.h"
#include "engine/web_view.h"
#include "html_text.h"
#include "link_address.h"
#include "page_style.h"

namespace engine {
namespace {

bool sameSite(const std::string& a, const std::string& b) {
  const std::optional<WebAddress> first = WebAddress::parse(a);
  const std::optional<WebAddress> second = WebAddress::parse(b);
  return first && second && first->scheme == second->scheme && first->host == second->host &&
         first->port == second->port;
}

}  // namespace

WebView::~WebView() = default;

void WebView::showPage(std::string_view html) {
  page_ = std::make_unique<HtmlPage>(readHtmlText(html));
  if (page_->flattened) log("WebView", url_ + ": markup too deeply nested; shown as plain text");
  if (page_->truncated) log("WebView", url_ + ": page has too many blocks; the rest is left out");
  title_ = page_->title;
  if (!page_->inlineStyle.empty()) {
    style_ = std::make_shared<const PageStyle>(readPageStyle(page_->inlineStyle));
  }
  rebuild();
  scroll_->scrollToTop();
  for (const std::string& href : page_->stylesheets) {
    const std::string address = resolveLinkAddress(url_, href);
    if (!address.empty() && sameSite(address, url_)) {
      fetchStylesheet(address);
      break;
    }
    log("WebView", url_ + ": stylesheet not of the page's site, left out: " + href);
  }
}

// Only the first stylesheet of the page's own site is asked for; the page shows plain until
// it comes, and stays so when it does not.
void WebView::fetchStylesheet(const std::string& address) {
  const uint64_t load = loads_;
  HttpRequest request;
  request.url = address;
  request.headers = {"Accept: text/css"};
  request.tag = "WebView";
  HttpClient::instance().send(std::move(request), [view = handle(), load](const HttpResponse& r) {
    auto* self = view.as<WebView>();
    if (self == nullptr || self->loads_ != load || !self->page_) return;
    if (!r.succeeded) {
      log("WebView", self->url_ + ": stylesheet did not load: " + r.error);
      return;
    }
    self->style_ = std::make_shared<const PageStyle>(
        readPageStyle(std::string_view(r.body.data(), r.body.size())));
    self->rebuild();
  });
}

void WebView::clearPage() { page_.reset(); }

void WebView::placePage(const AffineTransform&) {}

}  // namespace engine
