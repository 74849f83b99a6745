// The web view of the browser build: the page is a real page in a frame of the game's page,
// laid over the view's rectangle and scrolled by the browser. The frame is sandboxed (no
// scripts) and shares the origin of the page, which is the maker's server's. The page is
// fetched first with the HTTP client (web_view.cpp), so a page that does not load shows the
// same notice as the desktop's view, drawn by the game.
#include "engine/director.h"
#include "engine/web_view.h"
#include "html_text.h"
#include "link_address.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>

// The browser's side, in web_view_frame.js. A frame is known by the address of its view.
extern "C" {
char* engine_frame_show(uintptr_t view, const char* html, int length, const char* url);
// The rectangle as parts of the design area, from its top left; `aspect` is its width / height.
void engine_frame_place(uintptr_t view, float left, float top, float right, float bottom,
                        float aspect, int opacity);
void engine_frame_close(uintptr_t view);
}

// The frame's links go where the desktop's view would send them, or nowhere: the page's
// script asks for each one (javascript: and data: links lose their address). The caller frees
// the answer.
extern "C" EMSCRIPTEN_KEEPALIVE char* engine_frame_link(const char* pageUrl, const char* href) {
  return strdup(engine::openableLinkAddress(pageUrl, href).c_str());
}

namespace engine {
namespace {

uintptr_t frameOf(const WebView* view) { return reinterpret_cast<uintptr_t>(view); }

}  // namespace

WebView::~WebView() { engine_frame_close(frameOf(this)); }

void WebView::showPage(std::string_view html) {
  char* title =
      engine_frame_show(frameOf(this), html.data(), static_cast<int>(html.size()), url_.c_str());
  title_ = title != nullptr ? title : "";
  std::free(title);
}

void WebView::clearPage() { engine_frame_close(frameOf(this)); }

// Called in every frame the view is drawn: the frame follows the view, and hides itself in a
// frame that does not place it.
void WebView::placePage(const AffineTransform& toDesign) {
  const Size design = Director::instance().designSize();
  if (design.width <= 0 || design.height <= 0) return;
  const Vec2 a = toDesign.apply({0, 0});
  const Vec2 b = toDesign.apply({contentSize().width, contentSize().height});
  engine_frame_place(frameOf(this), std::min(a.x, b.x) / design.width,
                     1 - std::max(a.y, b.y) / design.height, std::max(a.x, b.x) / design.width,
                     1 - std::min(a.y, b.y) / design.height, design.width / design.height,
                     displayedOpacity());
}

}  // namespace engine
