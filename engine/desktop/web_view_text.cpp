// The desktop's web view shows the page's text, read with gumbo, in its scroll area.
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/web_view.h"
#include "html_text.h"

namespace engine {

WebView::~WebView() = default;

void WebView::showPage(std::string_view html) {
  page_ = std::make_unique<HtmlPage>(readHtmlText(html));
  if (page_->flattened) log("WebView", url_ + ": markup too deeply nested; shown as plain text");
  if (page_->truncated) log("WebView", url_ + ": page has too many blocks; the rest is left out");
  title_ = page_->title;
  rebuild();
  scroll_->scrollToTop();
}

void WebView::clearPage() { page_.reset(); }

void WebView::placePage(const AffineTransform&) {}

}  // namespace engine
