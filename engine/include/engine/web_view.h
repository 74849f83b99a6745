#pragma once

#include "engine/node.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScrollView;
struct HttpResponse;
struct HtmlPage;
struct PageStyle;
struct BlockStyle;

/// A page of the web in a rectangle (its content size): the page is fetched with the HTTP
/// client and its text shown as a reader sees it (headings, paragraphs, list items), laid out
/// to the view's width on a plain background in a vertical scroll area. A link shows as a line
/// of its own (after the paragraph that holds it) and a tap on it opens it in the device's
/// browser; a drag over it scrolls. On the desktop the page's own stylesheet (the first it
/// links, fetched from the page's site, or its style element) gives the colours of the page,
/// its card and its text, the line height, and the headings' sizes, bands and left bars.
///
/// A page that does not load shows kLoadFailedNotice instead. A response that arrives after the
/// view is gone, or after another `loadURL`, is dropped.
///
/// The browser build shows the page itself instead (engine/web/web_view_frame.cpp): a sandboxed
/// frame of the game's page over the view's rectangle, scrolled by the browser, its links
/// opened in a new tab; the notice is the same.
class WebView : public Node {
 public:
  /// Asked before a page is fetched; false leaves the view as it is.
  using ShouldStartLoading = std::function<bool(WebView&, const std::string& url)>;
  using LoadCallback = std::function<void(WebView&, const std::string& url)>;

  static constexpr const char* kLoadFailedNotice = "ページを読み込めませんでした。";
  /// Bytes of a page that are read; the rest is left out.
  static constexpr std::size_t kMaxPageBytes = 512 * 1024;
  /// Points around the text and between blocks.
  static constexpr float kPadding = 16;
  static constexpr float kBlockGap = 14;
  static constexpr float kLinkGap = 6;

  /// `fontFile` (bare name) and `fontSize` (points) of the body text; headings are larger.
  explicit WebView(const std::string& fontFile, float fontSize = 24);
  ~WebView() override;
  static std::unique_ptr<WebView> create(const std::string& fontFile, float fontSize = 24) {
    return std::make_unique<WebView>(fontFile, fontSize);
  }
  std::string className() const override { return "WebView"; }

  /// The view rectangle; the text is laid out again to its width.
  void setContentSize(Size size) override;

  /// Fetches `url` (absolute http or https) and shows it when it arrives; what was shown goes
  /// at once.
  void loadURL(const std::string& url);
  /// The address of the page shown or being fetched ("" before the first load).
  const std::string& url() const { return url_; }
  /// The title of the page shown ("" when it has none or none is shown).
  const std::string& title() const { return title_; }
  bool isLoading() const { return loading_; }
  /// Why the last load failed ("" when it did not).
  const std::string& lastError() const { return lastError_; }
  /// The texts shown, top to bottom (blocks and links), for tests and tools.
  std::vector<std::string> shownTexts() const;

  void setOnShouldStartLoading(ShouldStartLoading callback) { shouldStart_ = std::move(callback); }
  void setOnDidFinishLoading(LoadCallback callback) { didFinish_ = std::move(callback); }
  void setOnDidFailLoading(LoadCallback callback) { didFail_ = std::move(callback); }

  /// White, black and blue by default.
  void setBackgroundColor(Color4B color) { background_ = color; }
  void setTextColor(Color3B color);
  void setLinkColor(Color3B color);

  ScrollView& scrollView() { return *scroll_; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  struct Line {
    NodeHandle node;
    float gapAbove;
    /// A heading's band behind it and bar at its left, placed with it.
    NodeHandle band{};
    NodeHandle bar{};
    float barWidth = 0;
    float indent = 0;
  };

  void receive(const HttpResponse& response);
  // The platform's part: the page shown as text on the desktop (web_view_text.cpp), as a frame
  // of the page in the browser (web/web_view_frame.cpp).
  void showPage(std::string_view html);
  void clearPage();
  void placePage(const AffineTransform& toDesign);

  void rebuild();
  void buildPage(const HtmlPage& page);
  void buildNotice();
  void addText(const std::string& text, float fontSize, float gapAbove);
  void addHeading(const std::string& text, const BlockStyle& look, float plainSize, float gapAbove);
  void fetchStylesheet(const std::string& address);
  /// From the view's edge to the inside of a styled page's card (0 without one).
  float cardInset() const;
  float cardRim() const;
  /// From the view's edge to the text column: the card's margin, rim and padding.
  float inset() const;
  float lineHeightFor(float fontSize) const;
  void addLink(const std::string& text, const std::string& address, float gapAbove);
  void layOut();
  void notify(const LoadCallback& callback);

  std::string fontFile_;
  float fontSize_;
  ScrollView* scroll_ = nullptr;  ///< owned as a child
  Node* links_ = nullptr;         ///< the menu of the links shown, inside the scroll area
  std::vector<Line> lines_;
  std::unique_ptr<HtmlPage> page_;
  /// The shown page's style; none until its stylesheet has come (or when it has none).
  std::shared_ptr<const PageStyle> style_;
  std::string url_;
  std::string title_;
  std::string lastError_;
  bool loading_ = false;
  bool failed_ = false;
  uint64_t loads_ = 0;  ///< counts loads, so that an older response is known
  Color4B background_{255, 255, 255, 255};
  Color3B textColor_{0, 0, 0};
  Color3B linkColor_{20, 80, 200};
  ShouldStartLoading shouldStart_;
  LoadCallback didFinish_;
  LoadCallback didFail_;
};

}  // namespace engine
