// The web view of the browser build: the page is a real page in a frame of the game's page,
// laid over the view's rectangle and scrolled by the browser. The frame is sandboxed (no
// scripts) and shares the origin of the page, which is the maker's server's. The page is
// fetched first with the HTTP client, so a page that does not load shows the same notice as
// the desktop's view, drawn by the game.
#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "engine/web_view.h"
#include "html_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <emscripten/emscripten.h>

// The browser's side, in web_view_frame.js. A frame is known by the address of its view.
extern "C" {
char* fryer_frame_show(uintptr_t view, const char* html, int length, const char* url);
// The rectangle as parts of the design area, from its top left; `aspect` is its width / height.
void fryer_frame_place(uintptr_t view, float left, float top, float right, float bottom,
                       float aspect, int opacity);
void fryer_frame_close(uintptr_t view);
}

namespace engine {
namespace {

uintptr_t frameOf(const WebView* view) { return reinterpret_cast<uintptr_t>(view); }

}  // namespace

WebView::WebView(const std::string& fontFile, float fontSize)
    : fontFile_(fontFile), fontSize_(fontSize) {
  scroll_ = &add(ScrollView::create({}, ScrollDirection::Vertical));
}

WebView::~WebView() { fryer_frame_close(frameOf(this)); }

void WebView::setContentSize(Size size) {
  Node::setContentSize(size);
  scroll_->setContentSize(size);
  rebuild();
}

void WebView::setTextColor(Color3B color) {
  textColor_ = color;
  rebuild();
}

void WebView::setLinkColor(Color3B color) { linkColor_ = color; }

void WebView::loadURL(const std::string& url) {
  if (shouldStart_) {
    ShouldStartLoading ask = shouldStart_;  // copied: it may replace itself
    if (!ask(*this, url)) return;
  }
  fryer_frame_close(frameOf(this));
  url_ = url;
  title_.clear();
  lastError_.clear();
  failed_ = false;
  loading_ = true;
  rebuild();

  const uint64_t load = ++loads_;
  HttpRequest request;
  request.url = url;
  request.headers = {"Accept: text/html,application/xhtml+xml"};
  request.tag = "WebView";
  HttpClient::instance().send(std::move(request), [view = handle(), load](const HttpResponse& r) {
    auto* self = view.as<WebView>();
    if (self != nullptr && self->loads_ == load) self->receive(r);
  });
}

void WebView::receive(const HttpResponse& response) {
  loading_ = false;
  if (!response.succeeded) {
    failed_ = true;
    lastError_ = response.error.empty() ? "no response" : response.error;
    log("WebView", "could not load " + url_ + ": " + lastError_);
    rebuild();
    notify(didFail_);
    return;
  }
  const std::size_t length = std::min(response.body.size(), kMaxPageBytes);
  if (length < response.body.size()) {
    log("WebView", url_ + ": page longer than " + std::to_string(kMaxPageBytes) +
                       " bytes; the rest is left out");
  }
  char* title =
      fryer_frame_show(frameOf(this), response.body.data(), static_cast<int>(length), url_.c_str());
  title_ = title != nullptr ? title : "";
  std::free(title);
  notify(didFinish_);
}

void WebView::notify(const LoadCallback& callback) {
  if (!callback) return;
  LoadCallback copy = callback;  // it may replace itself or load another page
  copy(*this, url_);
}

// The only thing the game draws itself is the notice of a page that did not load.
void WebView::rebuild() {
  scroll_->innerContainer().removeAllChildren();
  lines_.clear();
  if (failed_) buildNotice();
  layOut();
}

void WebView::buildNotice() {
  const float width = std::max(1.0f, contentSize().width - 2 * kPadding);
  auto label =
      Label::createWithTTF(kLoadFailedNotice, fontFile_, fontSize_, {width, 0}, TextAlign::Center);
  label->setColor(textColor_);
  label->setAnchorPoint({0, 1});
  lines_.push_back({scroll_->innerContainer().addChild(std::move(label)).handle(), 0});
}

void WebView::layOut() {
  float height = 2 * kPadding;
  for (const Line& line : lines_) {
    if (Node* node = line.node.get()) height += node->contentSize().height;
  }
  scroll_->setInnerContainerSize({contentSize().width, height});
  for (const Line& line : lines_) {
    if (Node* node = line.node.get()) node->setPosition(kPadding, height - kPadding);
  }
}

std::vector<std::string> WebView::shownTexts() const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (auto* label = line.node.as<Label>()) texts.push_back(label->string());
  }
  return texts;
}

// Drawn every frame the view is on screen: the frame follows the view and hides itself in a
// frame that does not place it.
void WebView::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const uint8_t opacity = displayedOpacity();
  const auto alpha = static_cast<uint8_t>(background_.a * opacity / 255);
  if (alpha != 0) {
    renderer.fillRect(toDesign, contentSize(),
                      {background_.r, background_.g, background_.b, alpha});
  }
  const Size design = Director::instance().designSize();
  if (design.width <= 0 || design.height <= 0) return;
  const Vec2 a = toDesign.apply({0, 0});
  const Vec2 b = toDesign.apply({contentSize().width, contentSize().height});
  fryer_frame_place(frameOf(this), std::min(a.x, b.x) / design.width,
                    1 - std::max(a.y, b.y) / design.height, std::max(a.x, b.x) / design.width,
                    1 - std::min(a.y, b.y) / design.height, design.width / design.height, opacity);
}

}  // namespace engine
