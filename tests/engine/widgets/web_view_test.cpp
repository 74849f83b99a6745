/*
 * Loads pages from a loopback HTTP server into a WebView and checks the labels, links and layers
 * it builds, the callbacks it fires and the addresses it hands to the device. Requests run off the
 * main thread and their responses come back through MainThreadQueue, which is emptied while frames
 * run. Tests therefore wait by stepping frames, or hold the frames back to catch one particular
 * response.
 */
#include "engine/web_view.h"

#include "engine/device.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/main_thread_queue.h"
#include "engine/menu_item.h"
#include "engine/scroll_view.h"
#include "loopback_http_server.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::Color3B;
using engine::WebView;

// Holds the cases the text tests need: a line break inside a paragraph, a relative link, a mail
// link, a list item that is wholly a link, and a script whose text must not show.
constexpr const char* kTermsPage = R"(<!DOCTYPE html>
<html><head><title>利用規約</title><style>h1 { color: red; }</style></head>
<body>
  <h1>利用規約</h1>
  <p>第1条　この規約は、
     本アプリの利用について定めます。</p>
  <p>詳しくは<a href="other.html">こちら</a>をご覧ください。<a href="mailto:x@example.com">メール</a></p>
  <ul><li><a href="/apps/faq.html">よくある質問</a></li><li>二つ目</li></ul>
  <script>document.write("not text");</script>
</body></html>)";

constexpr const char* kStyledPage = R"(<!DOCTYPE html>
<html><head><title>お知らせ</title>
<link rel="stylesheet" href="http://elsewhere.invalid/other.css" />
<link rel="stylesheet" href="look.css" /></head>
<body><h1>お知らせ</h1><h2>ご案内</h2><p>本文です。</p></body></html>)";

constexpr const char* kStyleSheet = R"(:root { --ink: #4a2c17; }
html { background-color: #ffe9e3; }
body { background: #fff6e0; border: 4px solid var(--ink); color: var(--ink); line-height: 1.75; }
h1 { background: #e8432e; color: #fff; font-size: 1.5rem; text-align: center; }
h2 { border-left: 8px solid #ff9a2e; color: #e8432e; font-size: 1.15rem; })";

/// The maker's pages on a loopback port; "/slow" answers only once released.
class PageServer {
 public:
  // Routes are registered before start(), so no request can arrive ahead of its handler.
  PageServer() {
    http_.routes().Get("/apps/terms.html", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content(kTermsPage, "text/html; charset=utf-8");
    });
    http_.routes().Get("/apps/styled.html", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kStyledPage, "text/html; charset=utf-8");
    });
    http_.routes().Get("/apps/look.css", [this](const httplib::Request&, httplib::Response& res) {
      ++styleHits_;
      res.set_content(kStyleSheet, "text/css");
    });
    http_.routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Blocks this handler until releaseSlow(), which lets a test finish other work while the
      // request is still open.
      http_.holdUntilReleased();
      res.set_content("<p>late</p>", "text/html");
      // Counted before the handler returns, and so before the response is sent: once the client
      // has the answer, the count is already 1.
      ++slowServed_;
    });
    http_.start();
  }

  std::string url(const std::string& path) const { return http_.url(path); }
  void releaseSlow() { http_.release(); }
  int hits() const { return hits_; }
  int slowServed() const { return slowServed_; }
  int styleHits() const { return styleHits_; }

 private:
  // Atomic because the handlers raise them on server threads while the test thread reads them.
  std::atomic<int> hits_{0};
  std::atomic<int> styleHits_{0};
  std::atomic<int> slowServed_{0};
  // Last, so that it stops before the counters go.
  test_http::LoopbackHttpServer http_;
};

/// An address on which nothing listens.
std::string refusedUrl() {
  return "http://127.0.0.1:" + std::to_string(test_http::freeLoopbackPort()) + "/apps/terms.html";
}

class WebViewTest : public engine_test::WidgetFixture {
 protected:
  // Collects direct children only. Links sit one level deeper, inside a menu, and so are not among
  // these labels.
  std::vector<engine::Label*> labelsOf() {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : view->scrollView().innerContainer().children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    }
    return labels;
  }
  WebViewTest() {
    auto sink = std::make_unique<engine::RecordingDeviceSink>();
    // Device takes ownership of the sink in the next step; this pointer stays for reading the
    // recorded addresses until the destructor replaces the sink.
    device = sink.get();
    engine::Device::setSink(std::move(sink));
    view = &scene().add(WebView::create("font.ttf"));
    view->setContentSize({600, 1000});
    view->setPosition(20, 116);
    // Both callbacks only record the address, so tests can check which loads ended, in what order,
    // and how.
    view->setOnDidFinishLoading(
        [this](WebView&, const std::string& url) { finished.push_back(url); });
    view->setOnDidFailLoading([this](WebView&, const std::string& url) { failed.push_back(url); });
  }
  ~WebViewTest() override { engine::Device::setSink(nullptr); }

  /// Runs frames until `done` holds (five seconds at most).
  bool runUntil(const std::function<bool()>& done) {
    // The condition is checked before each frame, so no frame runs if it already holds. The sleep
    // gives the server and request threads time to work.
    for (int i = 0; i < 5000 && !done(); ++i) {
      frames();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  /// Waits, without running frames, until a response is queued for the main thread; then
  /// runs the frame that delivers it.
  bool deliverNextResponse() {
    // Meant for responses that should change nothing: no state of the view would show their
    // arrival, so the queue itself is watched.
    for (int i = 0; i < 5000 && engine::MainThreadQueue::instance().pending() == 0; ++i) {
      std::this_thread::sleep_for(1ms);
    }
    if (engine::MainThreadQueue::instance().pending() == 0) return false;
    frames();
    return true;
  }
  bool load(const std::string& url) {
    view->loadURL(url);
    // True means that loading ended, not that it succeeded; a page that fails to load also returns
    // true.
    return runUntil([this] { return !view->isLoading(); });
  }
  /// The screen point at the middle of the link showing `text`.
  engine::Vec2 linkCentre(const std::string& text) {
    // Searches two levels down, through the menus to their items. The text must match in full,
    // including a list bullet such as "・". If nothing matches, the test is marked as failed and
    // the origin is returned.
    auto* scrollArea = &view->scrollView().innerContainer();
    for (engine::Node* child : scrollArea->children()) {
      for (engine::Node* item : child->children()) {
        auto* link = dynamic_cast<engine::MenuItemLabel*>(item);
        if (link != nullptr && link->label().string() == text) {
          const engine::Size size = link->contentSize();
          return link->convertToWorldSpace({size.width / 2, size.height / 2});
        }
      }
    }
    ADD_FAILURE() << "no link " << text;
    return {};
  }

  PageServer server;
  engine::RecordingDeviceSink* device = nullptr;
  WebView* view = nullptr;
  std::vector<std::string> finished;
  std::vector<std::string> failed;
};

TEST_F(WebViewTest, ShowsThePagesTextFromTheServerAndRecordsItsAddress) {
  const std::string url = server.url("/apps/terms.html");
  view->loadURL(url);
  // Loading state and address change within loadURL itself, before any frame has run.
  EXPECT_TRUE(view->isLoading());
  EXPECT_EQ(view->url(), url);
  ASSERT_TRUE(runUntil([this] { return !view->isLoading(); }));

  // A link inside a sentence shows twice, once in its paragraph and once as a separate line to
  // tap. A list item that is nothing but a link shows once. The line break in the first paragraph
  // becomes one blank, while the wide blank after 第1条 stays.
  const std::vector<std::string> expected = {
      "利用規約",
      "第1条　この規約は、 本アプリの利用について定めます。",
      "詳しくはこちらをご覧ください。メール",
      "こちら",  // the mail link is no page: not offered
      "・よくある質問",
      "・二つ目",
  };
  EXPECT_EQ(view->shownTexts(), expected);
  EXPECT_EQ(view->title(), "利用規約");
  EXPECT_EQ(view->url(), url);
  EXPECT_EQ(finished, std::vector<std::string>{url});
  EXPECT_TRUE(failed.empty());
}

TEST_F(WebViewTest, BlocksStackFromTheTopToTheViewsWidthWithLargerHeadings) {
  ASSERT_TRUE(load(server.url("/apps/terms.html")));
  std::vector<engine::Label*> labels;
  for (engine::Node* child : view->scrollView().innerContainer().children()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
  }
  ASSERT_EQ(labels.size(), 4u);  // the links sit in their menu
  // The y axis points up, so the first block starts at the full height less the padding and later
  // blocks have smaller values.
  const float top = view->scrollView().innerContainerSize().height - WebView::kPadding;
  EXPECT_FLOAT_EQ(labels[0]->position().y, top);
  EXPECT_FLOAT_EQ(labels[0]->fontSize(), 36);
  EXPECT_FLOAT_EQ(labels[1]->fontSize(), 24);
  // The heading is a single line of 36, which is 1.5 times the text size of 24, and the gap
  // follows it.
  EXPECT_FLOAT_EQ(labels[1]->position().y, top - 36 - WebView::kBlockGap);
  for (engine::Label* label : labels) {
    EXPECT_FLOAT_EQ(label->position().x, WebView::kPadding);
    EXPECT_FLOAT_EQ(label->dimensions().width, 600 - 2 * WebView::kPadding);
  }
}

TEST_F(WebViewTest, ATapOnALinkOpensItsFullAddressAndADragOverItDoesNot) {
  ASSERT_TRUE(load(server.url("/apps/terms.html")));
  tap(linkCentre("こちら"));
  tap(linkCentre("・よくある質問"));
  // The first link is relative to the page's directory and the second to the server's root; the
  // device must receive both as full addresses.
  EXPECT_EQ(device->urls(), (std::vector<std::string>{server.url("/apps/other.html"),
                                                      server.url("/apps/faq.html")}));

  const engine::Vec2 link = linkCentre("こちら");
  // Moves 80 units in 8 frames and rests for 10 before lifting. The finger went down on the link,
  // yet the count must stay at the two taps.
  drag(link, link + engine::Vec2{0, 80}, 8, 10);
  EXPECT_EQ(device->urls().size(), 2u);
}

TEST_F(WebViewTest, APageThatDoesNotLoadShowsTheNoticeInstead) {
  struct Case {
    const char* what;
    std::string url;
  };
  const Case cases[] = {
      {"not found", server.url("/apps/missing.html")},
      {"connection refused", refusedUrl()},
      {"not a web address", "ftp://127.0.0.1/terms.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good page goes first in every round, so its text and title must be seen to disappear when
    // the next load fails.
    ASSERT_TRUE(load(server.url("/apps/terms.html")));
    // Keeps the comparison below to this round's address.
    failed.clear();
    ASSERT_TRUE(load(c.url));
    EXPECT_EQ(view->shownTexts(), std::vector<std::string>{WebView::kLoadFailedNotice});
    EXPECT_EQ(failed, std::vector<std::string>{c.url});
    EXPECT_FALSE(view->lastError().empty());
    EXPECT_EQ(view->url(), c.url);
    EXPECT_EQ(view->title(), "");
  }
  // A later success must clear both the notice and the stored error.
  ASSERT_TRUE(load(server.url("/apps/terms.html")));
  EXPECT_EQ(view->shownTexts().front(), "利用規約");
  EXPECT_EQ(view->lastError(), "");
}

TEST_F(WebViewTest, AResponseForAnOlderLoadIsDropped) {
  view->loadURL(server.url("/slow"));
  // The second load completes while the first is still held by the server, so the older response
  // is certain to arrive last.
  ASSERT_TRUE(load(server.url("/apps/terms.html")));
  server.releaseSlow();
  ASSERT_TRUE(deliverNextResponse());
  // Shows that the late page really was served, so the unchanged text is not just the result of a
  // request that never ran.
  EXPECT_EQ(server.slowServed(), 1);
  EXPECT_EQ(view->shownTexts().front(), "利用規約");
  EXPECT_EQ(finished, std::vector<std::string>{server.url("/apps/terms.html")});
}

TEST_F(WebViewTest, AResponseForAViewThatIsGoneIsDropped) {
  int heard = 0;
  // Replaces the fixture's callback with a counter, which would rise if the late response still
  // reached the view.
  view->setOnDidFinishLoading([&heard](WebView&, const std::string&) { ++heard; });
  view->loadURL(server.url("/slow"));
  view->removeFromParent();
  frames();
  server.releaseSlow();
  // The frame that delivers the response runs after the view has left the scene; from here on the
  // view pointer must not be used.
  ASSERT_TRUE(deliverNextResponse());
  EXPECT_EQ(heard, 0);
}

TEST_F(WebViewTest, ShouldStartLoadingCanRefuseAPage) {
  std::vector<std::string> asked;
  view->setOnShouldStartLoading([&asked](WebView&, const std::string& url) {
    asked.push_back(url);
    // Refuses any address containing "terms" and would allow the rest.
    return url.find("terms") == std::string::npos;
  });
  view->loadURL(server.url("/apps/terms.html"));
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->url(), "");
  // Gives a request that was wrongly started some frames to show up before the hit count is read.
  frames(10);
  EXPECT_EQ(server.hits(), 0);
  EXPECT_EQ(asked, std::vector<std::string>{server.url("/apps/terms.html")});
}

// The desktop shows a page in its stylesheet's colours, sizes and bars, fetched from the
// page's own site only.
TEST_F(WebViewTest, APageIsSetInItsOwnStylesheetsColoursSizesAndBars) {
  ASSERT_TRUE(load(server.url("/apps/styled.html")));
  // The page counts as loaded before its stylesheet has been applied. The hit alone is not enough
  // either, because the server counts it before answering, so the wait also needs the h1 to turn
  // white. The labels are fetched anew on each check.
  ASSERT_TRUE(runUntil([this] {
    return server.styleHits() == 1 && !labelsOf().empty() && labelsOf()[0]->color().g == 255;
  }));
  const std::vector<engine::Label*> labels = labelsOf();
  ASSERT_EQ(labels.size(), 3u);
  const auto colourIs = [](const engine::Label* label, Color3B c) {
    return label->color().r == c.r && label->color().g == c.g && label->color().b == c.b;
  };
  EXPECT_TRUE(colourIs(labels[0], {255, 255, 255}));
  // Scales multiply the text size of 24: 1.5rem gives 36, 1.15rem gives 27.6, and the line height
  // of 1.75 gives 42.
  EXPECT_FLOAT_EQ(labels[0]->fontSize(), 24 * 1.5f);
  EXPECT_EQ(labels[0]->alignment(), engine::TextAlign::Center);
  EXPECT_TRUE(colourIs(labels[1], {0xe8, 0x43, 0x2e}));
  EXPECT_FLOAT_EQ(labels[1]->fontSize(), 24 * 1.15f);
  EXPECT_TRUE(colourIs(labels[2], {0x4a, 0x2c, 0x17}));
  EXPECT_FLOAT_EQ(labels[2]->lineHeight(), 24 * 1.75f);

  // The h1's band spans the text column behind it; the h2's bar stands at its left.
  std::vector<engine::LayerColor*> layers;
  for (engine::Node* child : view->scrollView().innerContainer().children()) {
    if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) layers.push_back(layer);
  }
  // One band for the h1 and one bar for the h2; the paragraph has neither.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0]->color().r, 0xe8);
  EXPECT_GT(layers[0]->contentSize().width, 500);
  // A label's position is its top edge and a layer's its bottom edge, so the band must reach below
  // the end of the heading's text.
  EXPECT_LT(layers[0]->position().y, labels[0]->position().y - labels[0]->contentSize().height);
  EXPECT_EQ(layers[1]->color().g, 0x9a);
  // Pixel widths grow with the text, 24 against the usual 16: 8 * 24 / 16 = 12.
  EXPECT_FLOAT_EQ(layers[1]->contentSize().width, 12);
  EXPECT_LT(layers[1]->position().x + 12, labels[1]->position().x);
  // Text sits inside the card's margin, rim and padding.
  EXPECT_GT(view->convertToNodeSpace(labels[2]->convertToWorldSpace({0, 0})).x,
            WebView::kPadding + 10);
}

}  // namespace
