#pragma once

#include "engine/scroll_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Horizontal pages, one view wide each, turned by a swipe. A released drag snaps with an
/// eased move: to the next page in the direction of a flick (kFlickSpeed or faster, one page
/// at most), else to the page nearest to what is in view. Past the first and the last page the
/// edge stretches and springs back. Page 0 is in view at first.
///
/// The turn callback hears the new current page whenever it changes, once the pages rest: after
/// a swipe or `scrollToPage` lands, or at once for `setCurrentPageIndex`.
class PageView : public ScrollView {
 public:
  using TurnCallback = std::function<void(PageView&, int page)>;

  /// Seconds of the snap to a page.
  static constexpr float kSnapSeconds = 0.3f;
  /// Points per second from which a released drag turns the page whatever its distance.
  static constexpr float kFlickSpeed = 300;

  explicit PageView(Size viewSize);
  static std::unique_ptr<PageView> create(Size viewSize) {
    return std::make_unique<PageView>(viewSize);
  }
  std::string className() const override { return "PageView"; }

  /// The view rectangle and the width of every page; the current page stays in view.
  void setContentSize(Size viewSize) override;

  /// Puts `page` after the others and returns it. Its bottom-left corner goes to the corner
  /// of its place; a page without a content size gets the view's.
  Node& addPage(std::unique_ptr<Node> page);
  /// Removes every page; page 0 is current again (the turn callback is not told).
  void removeAllPages();
  int pageCount() const { return static_cast<int>(pages_.size()); }
  /// The page at `index`, or null outside 0 .. pageCount() - 1.
  Node* page(int index) const;

  /// The page in view at the last rest (not the one a running snap goes to).
  int currentPageIndex() const { return current_; }
  /// Shows page `index` (clamped to the pages) at once.
  void setCurrentPageIndex(int index);
  /// Eases to page `index` (clamped) over `seconds`; 0 jumps.
  void scrollToPage(int index, float seconds = kSnapSeconds);
  void setPageTurnCallback(TurnCallback callback) { turnCallback_ = std::move(callback); }
  /// A wheel turns one page per gesture: turns that come while a page slides in are taken
  /// and dropped.
  bool scrollByWheel(float notchesTowardEnd) override;

 protected:
  void onDragReleased(float velocity) override;
  void onSettled() override;

 private:
  float pageWidth() const { return viewLength(); }
  int clampPage(int index) const;
  void layOutPages();

  std::vector<NodeHandle> pages_;
  int current_ = 0;
  TurnCallback turnCallback_;
};

}  // namespace engine
