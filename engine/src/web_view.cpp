/*
 * Fetches a page over HTTP and shows its text blocks and links as labels in one scrolling column.
 * loadURL empties the view and sends the request; receive takes the answer and either hands the
 * body to showPage or switches to a failure notice. The nodes are disposable: rebuild drops them
 * and makes them again from the kept page and style, and layOut then stacks them from the top. The
 * lines_ list ties the two together, holding each line's nodes and the gap above it.
 */
#include "engine/web_view.h"

#include "engine/device.h"
#include "engine/http_client.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/renderer.h"
#include "engine/scroll_view.h"
#include "html_text.h"
#include "link_address.h"
#include "page_style.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

// Heading sizes h1 ... h6 as multiples of the body text's.
constexpr std::array<float, 6> kHeadingScale = {1.5f, 1.33f, 1.17f, 1.08f, 1.0f, 1.0f};
// A list item's bullet or number ("・", "12. ") is at most this long.
constexpr std::size_t kMaxBulletBytes = 8;
// A styled page's card keeps this much of the page's background around it.
constexpr float kCardMargin = 10;
// A heading's band reaches this far past its text, above, below and at the sides.
constexpr float kBandPadding = 8;
constexpr float kCssPixelsPerRem = 16;

// The style's colour when it sets one, else the fallback; calls can be nested to form a chain.
Color3B colourOr(const std::optional<Color3B>& styled, Color3B otherwise) {
  return styled ? *styled : otherwise;
}

// Zero in fontScale or barWidth means the stylesheet set none. A heading without any of these
// looks is built by addText like other text.
bool isStyled(const BlockStyle& look) {
  return look.colour || look.fontScale > 0 || look.background || look.barWidth > 0 || look.centred;
}

}  // namespace

WebView::WebView(const std::string& fontFile, float fontSize)
    : fontFile_(fontFile), fontSize_(fontSize) {
  // Made in the constructor because the other methods use scroll_ without a null check.
  scroll_ = &add(ScrollView::create({}, ScrollDirection::Vertical));
}

void WebView::setContentSize(Size size) {
  // The base class must take the size first: rebuild reads contentSize() to wrap the labels, so a
  // new width needs new labels.
  Node::setContentSize(size);
  scroll_->setContentSize(size);
  rebuild();
}

void WebView::setTextColor(Color3B color) {
  textColor_ = color;
  // Labels get their colour when they are made, so a new colour shows only after a rebuild.
  rebuild();
}

void WebView::setLinkColor(Color3B color) {
  linkColor_ = color;
  rebuild();
}

// --- Loading --------------------------------------------------------------------------------

void WebView::loadURL(const std::string& url) {
  // Asked before anything changes: a refusal leaves the current page, title and error as they
  // were.
  if (shouldStart_) {
    ShouldStartLoading ask = shouldStart_;  // copied: it may replace itself
    if (!ask(*this, url)) return;
  }
  url_ = url;
  title_.clear();
  lastError_.clear();
  failed_ = false;
  clearPage();
  style_.reset();
  loading_ = true;
  rebuild();

  // Numbers each load so that a late answer can be told apart. If load 2 starts while load 1 is
  // under way, the answer to 1 finds loads_ at 2 and is dropped. The handle covers the other case,
  // a view that is gone by then.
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
  // Cleared before either callback runs, so that a callback which starts another load does not
  // have its flag undone.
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
    // Only shortens the view; the bytes stay in the response, which outlives this call.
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
  // The menu was a child of the container and went with the others, so the pointer must not be
  // kept. addLink makes a new menu when the next link comes.
  links_ = nullptr;
  // A failure wins over a page. With neither, as during a load, the column stays empty.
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
      // Relative addresses are resolved against the page's own. A link that gives an empty address
      // gets no tappable line, but its words remain in the block's text.
      std::string address = openableLinkAddress(url_, link.href);
      if (!address.empty()) openable.emplace_back(link.text, std::move(address));
    }
    // A block that is nothing but its link (a list item with its bullet) is the link itself.
    if (block.links.size() == 1 && openable.size() == 1) {
      const std::string& linkText = openable.front().first;
      // For the list item "12. Rules" with the link "Rules", 9 - 5 = 4 bytes are left over, within
      // the 8 allowed, so the whole item becomes the link and its text is not shown twice.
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
    // Brings any level into 1 to 6 before it serves as an index: level 2 gives index 1, a scale of
    // 1.33. For other blocks the result is not used.
    const std::size_t level = static_cast<std::size_t>(std::clamp(block.level, 1, 6)) - 1;
    if (heading && style_ && isStyled(style_->headings[level])) {
      addHeading(block.text, style_->headings[level], fontSize_ * kHeadingScale[level], gap);
    } else {
      addText(block.text, heading ? fontSize_ * kHeadingScale[level] : fontSize_, gap);
    }
    for (const auto& [text, address] : openable) addLink(text, address, kLinkGap);
  }
}

void WebView::buildNotice() {
  // A view narrower than its padding would otherwise ask for a zero or negative width.
  const float width = std::max(1.0f, contentSize().width - 2 * kPadding);
  auto label =
      Label::createWithTTF(kLoadFailedNotice, fontFile_, fontSize_, {width, 0}, TextAlign::Center);
  label->setColor(textColor_);
  // Anchored at the top left, as every line is, because layOut positions lines by their top edge.
  label->setAnchorPoint({0, 1});
  lines_.push_back({scroll_->innerContainer().addChild(std::move(label)).handle(), 0});
}

float WebView::cardInset() const {
  if (!style_ || !style_->cardBackground) return 0;
  return kCardMargin + cardRim();
}

// CSS pixels grow with the text size: a border of 2 at font size 24 is 2 * 24 / 16 = 3 points
// wide. Without a border it is 0.
float WebView::cardRim() const {
  return style_ && style_->cardBorder ? style_->cardBorderWidth * fontSize_ / kCssPixelsPerRem : 0;
}

// Distance from the view's edge to the text, used for wrapping. It must agree with layOut, which
// applies the card's part to the scroll view and kPadding inside it.
float WebView::inset() const { return cardInset() + kPadding; }

float WebView::lineHeightFor(float fontSize) const {
  return style_ && style_->lineHeight > 0 ? fontSize * style_->lineHeight : 0;
}

void WebView::addText(const std::string& text, float fontSize, float gapAbove) {
  const float width = std::max(1.0f, contentSize().width - 2 * inset());
  auto label = Label::createWithTTF(text, fontFile_, fontSize, {width, 0}, TextAlign::Left,
                                    lineHeightFor(fontSize));
  label->setColor(style_ ? colourOr(style_->textColour, textColor_) : textColor_);
  label->setAnchorPoint({0, 1});
  lines_.push_back({scroll_->innerContainer().addChild(std::move(label)).handle(), gapAbove});
}

// A heading as its stylesheet sets it: its size and colour, a band behind it, a bar at its left.
void WebView::addHeading(const std::string& text, const BlockStyle& look, float plainSize,
                         float gapAbove) {
  const float rem = fontSize_;
  const float fontSize = look.fontScale > 0 ? rem * look.fontScale : plainSize;
  const float bar = look.barWidth * rem / kCssPixelsPerRem;
  // With a font size of 20, a bar of 4 CSS pixels is 5 points wide and the text starts 5 + 12 = 17
  // points in. A band without a bar indents by its padding alone.
  const float indent = bar > 0 ? bar + rem * 0.6f : (look.background ? kBandPadding : 0);
  const float width = std::max(1.0f, contentSize().width - 2 * inset() - indent);
  auto label = Label::createWithTTF(text, fontFile_, fontSize, {width, 0},
                                    look.centred ? TextAlign::Center : TextAlign::Left);
  // Falls back from the heading's colour to the page's, then to the view's. style_ is read
  // unchecked: buildPage comes here only when there is a style.
  label->setColor(colourOr(look.colour, colourOr(style_->textColour, textColor_)));
  label->setAnchorPoint({0, 1});
  Node& container = scroll_->innerContainer();
  // The extra gap makes room for the part of the band that rises above the text.
  Line line{{}, gapAbove + (look.background ? kBandPadding : 0), {}, {}, bar, indent};
  if (look.background) {
    // The size is a placeholder; layOut sets the real one from the label's height.
    line.band = container.add(LayerColor::create(*look.background, {1, 1})).handle();
  }
  if (bar > 0) {
    line.bar = container
                   .add(LayerColor::create(
                       {look.barColour.r, look.barColour.g, look.barColour.b, 255}, {bar, 1}))
                   .handle();
  }
  line.node = container.addChild(std::move(label)).handle();
  lines_.push_back(line);
}

void WebView::addLink(const std::string& text, const std::string& address, float gapAbove) {
  // All links of a page share one menu, made with the first of them.
  if (links_ == nullptr) links_ = &scroll_->innerContainer().add(Menu::create());
  const float width = std::max(1.0f, contentSize().width - 2 * inset());
  auto label = Label::createWithTTF(text, fontFile_, fontSize_, {width, 0}, TextAlign::Left);
  label->setColor(style_ ? colourOr(style_->linkColour, linkColor_) : linkColor_);
  // The address is captured by copy, since the caller's string is gone by the time of a tap.
  auto item = MenuItemLabel::create(std::move(label), [address] { Device::openURL(address); });
  item->setAnchorPoint({0, 1});
  lines_.push_back({links_->addChild(std::move(item)).handle(), gapAbove});
}

// Works in two passes: the first adds up the heights to size the container, the second walks down
// from its top, y pointing upwards. Both must count the same gaps and band padding, or the last
// lines would miss the bottom edge.
void WebView::layOut() {
  // The text scrolls inside the card, so that it never passes over its rim or margin.
  const float card = cardInset();
  scroll_->setPosition(card, card);
  scroll_->setContentSize({std::max(1.0f, contentSize().width - 2 * card),
                           std::max(1.0f, contentSize().height - 2 * card)});
  const float width = scroll_->contentSize().width;
  const float edge = kPadding;
  float height = 2 * edge;
  for (const Line& line : lines_) {
    if (Node* node = line.node.get()) {
      height += line.gapAbove + node->contentSize().height + (line.band.get() ? kBandPadding : 0);
    }
  }
  scroll_->setInnerContainerSize({width, height});
  // Read back from the scroll view, so the text starts at the top even if the container is taller
  // than asked for.
  float y = scroll_->innerContainerSize().height - edge;
  for (const Line& line : lines_) {
    Node* node = line.node.get();
    if (node == nullptr) continue;
    y -= line.gapAbove;
    const float textHeight = node->contentSize().height;
    node->setPosition(edge + line.indent, y);
    if (Node* band = line.band.get()) {
      band->setContentSize({width - 2 * edge, textHeight + 2 * kBandPadding});
      // With the text's top at 100 and a height of 20, the band runs from 72 to 108. The upper 8
      // were reserved in gapAbove, the lower 8 are taken off y below.
      band->setPosition(edge, y - textHeight - kBandPadding);
    }
    if (Node* bar = line.bar.get()) {
      bar->setContentSize({line.barWidth, textHeight});
      bar->setPosition(edge, y - textHeight);
    }
    y -= textHeight + (line.band.get() ? kBandPadding : 0);
  }
}

std::vector<std::string> WebView::shownTexts() const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    // A line's node is either a plain label or a link, so at most one of these two adds its text.
    if (auto* label = line.node.as<Label>()) texts.push_back(label->string());
    if (auto* link = line.node.as<MenuItemLabel>()) texts.push_back(link->label().string());
  }
  return texts;
}

void WebView::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const auto faded = [this](Color4B c) {
    // Scales alpha by the view's opacity and drops the fraction: 200 at opacity 128 gives 100.
    return Color4B{c.r, c.g, c.b, static_cast<uint8_t>(c.a * displayedOpacity() / 255)};
  };
  const Color4B ground =
      faded(style_ && style_->pageBackground ? *style_->pageBackground : background_);
  if (ground.a != 0) renderer.fillRect(toDesign, contentSize(), ground);
  if (style_ && style_->cardBackground) {
    // The card stands still behind the text that scrolls over it.
    const Size size = contentSize();
    const auto at = [&](float inset) {
      return toDesign * AffineTransform{1, 0, 0, 1, inset, inset};
    };
    const float rim = cardRim();
    const Size outer{size.width - 2 * kCardMargin, size.height - 2 * kCardMargin};
    if (rim > 0) renderer.fillRect(at(kCardMargin), outer, faded(*style_->cardBorder));
    // The rim is a full rectangle whose middle this one covers. In a 300 by 200 view with a rim of
    // 3, the outer one is 280 by 180 and this one 274 by 174, 13 points in.
    renderer.fillRect(at(kCardMargin + rim), {outer.width - 2 * rim, outer.height - 2 * rim},
                      faded(*style_->cardBackground));
  }
  placePage(toDesign);
}

}  // namespace engine
