#include "engine/web_view.h"

#include "engine/device.h"
#include "engine/http_client.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "html_text.h"
#include "link_address.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

// Heading sizes h1 ... h6 as multiples of the body text's.
constexpr std::array<float, 6> kHeadingScale = {1.5f, 1.33f, 1.17f, 1.08f, 1.0f, 1.0f};
// A list item's bullet or number ("・", "12. ") is at most this long.
constexpr std::size_t kMaxBulletBytes = 8;

}  // namespace

WebView::WebView(const std::string& fontFile, float fontSize)
    : fontFile_(fontFile), fontSize_(fontSize) {
  scroll_ = &add(ScrollView::create({}, ScrollDirection::Vertical));
}

void WebView::setContentSize(Size size) {
  Node::setContentSize(size);
  scroll_->setContentSize(size);
  rebuild();
}

void WebView::setTextColor(Color3B color) {
  textColor_ = color;
  rebuild();
}

void WebView::setLinkColor(Color3B color) {
  linkColor_ = color;
  rebuild();
}

// --- Loading --------------------------------------------------------------------------------

void WebView::loadURL(const std::string& url) {
  if (shouldStart_) {
    ShouldStartLoading ask = shouldStart_;  // copied: it may replace itself
    if (!ask(*this, url)) return;
  }
  url_ = url;
  title_.clear();
  lastError_.clear();
  failed_ = false;
  clearPage();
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
  std::string_view body(response.body.data(), response.body.size());
  if (body.size() > kMaxPageBytes) {
    log("WebView", url_ + ": page longer than " + std::to_string(kMaxPageBytes) +
                       " bytes; the rest is left out");
    body = body.substr(0, kMaxPageBytes);
  }
  showPage(body);
  notify(didFinish_);
}

void WebView::notify(const LoadCallback& callback) {
  if (!callback) return;
  LoadCallback copy = callback;  // it may replace itself or load another page
  copy(*this, url_);
}

// --- Building the page ----------------------------------------------------------------------

void WebView::rebuild() {
  scroll_->innerContainer().removeAllChildren();
  lines_.clear();
  links_ = nullptr;
  if (failed_) {
    buildNotice();
  } else if (page_) {
    buildPage(*page_);
  }
  layOut();
}

void WebView::buildPage(const HtmlPage& page) {
  for (const HtmlBlock& block : page.blocks) {
    const float gap = lines_.empty() ? 0 : kBlockGap;
    std::vector<std::pair<std::string, std::string>> openable;  // text, address
    for (const HtmlLink& link : block.links) {
      std::string address = openableLinkAddress(url_, link.href);
      if (!address.empty()) openable.emplace_back(link.text, std::move(address));
    }
    // A block that is nothing but its link (a list item with its bullet) is the link itself.
    if (block.links.size() == 1 && openable.size() == 1) {
      const std::string& linkText = openable.front().first;
      const bool onlyTheLink =
          block.text == linkText ||
          (block.kind == HtmlBlock::Kind::ListItem && block.text.ends_with(linkText) &&
           block.text.size() - linkText.size() <= kMaxBulletBytes);
      if (onlyTheLink) {
        addLink(block.text, openable.front().second, gap);
        continue;
      }
    }
    const bool heading = block.kind == HtmlBlock::Kind::Heading;
    const std::size_t level = static_cast<std::size_t>(std::clamp(block.level, 1, 6)) - 1;
    addText(block.text, heading ? fontSize_ * kHeadingScale[level] : fontSize_, gap);
    for (const auto& [text, address] : openable) addLink(text, address, kLinkGap);
  }
}

void WebView::buildNotice() {
  const float width = std::max(1.0f, contentSize().width - 2 * kPadding);
  auto label =
      Label::createWithTTF(kLoadFailedNotice, fontFile_, fontSize_, {width, 0}, TextAlign::Center);
  label->setColor(textColor_);
  label->setAnchorPoint({0, 1});
  lines_.push_back({scroll_->innerContainer().addChild(std::move(label)).handle(), 0});
}

void WebView::addText(const std::string& text, float fontSize, float gapAbove) {
  const float width = std::max(1.0f, contentSize().width - 2 * kPadding);
  auto label = Label::createWithTTF(text, fontFile_, fontSize, {width, 0}, TextAlign::Left);
  label->setColor(textColor_);
  label->setAnchorPoint({0, 1});
  lines_.push_back({scroll_->innerContainer().addChild(std::move(label)).handle(), gapAbove});
}

void WebView::addLink(const std::string& text, const std::string& address, float gapAbove) {
  if (links_ == nullptr) links_ = &scroll_->innerContainer().add(Menu::create());
  const float width = std::max(1.0f, contentSize().width - 2 * kPadding);
  auto label = Label::createWithTTF(text, fontFile_, fontSize_, {width, 0}, TextAlign::Left);
  label->setColor(linkColor_);
  auto item = MenuItemLabel::create(std::move(label), [address] { Device::openURL(address); });
  item->setAnchorPoint({0, 1});
  lines_.push_back({links_->addChild(std::move(item)).handle(), gapAbove});
}

void WebView::layOut() {
  float height = 2 * kPadding;
  for (const Line& line : lines_) {
    if (Node* node = line.node.get()) height += line.gapAbove + node->contentSize().height;
  }
  scroll_->setInnerContainerSize({contentSize().width, height});
  float y = scroll_->innerContainerSize().height - kPadding;
  for (const Line& line : lines_) {
    Node* node = line.node.get();
    if (node == nullptr) continue;
    y -= line.gapAbove;
    node->setPosition(kPadding, y);
    y -= node->contentSize().height;
  }
}

std::vector<std::string> WebView::shownTexts() const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (auto* label = line.node.as<Label>()) texts.push_back(label->string());
    if (auto* link = line.node.as<MenuItemLabel>()) texts.push_back(link->label().string());
  }
  return texts;
}

void WebView::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const auto alpha = static_cast<uint8_t>(background_.a * displayedOpacity() / 255);
  if (alpha != 0) {
    renderer.fillRect(toDesign, contentSize(),
                      {background_.r, background_.g, background_.b, alpha});
  }
  placePage(toDesign);
}

}  // namespace engine
