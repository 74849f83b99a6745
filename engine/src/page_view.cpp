/*
 * Shows pages side by side in a horizontal scroll view and brings it to rest on whole pages. Pages
 * are held by handle and placed at multiples of the page width, so page i is in view when the
 * offset is -i times that width. Releases, wheel notches and direct calls only start a move;
 * current_ changes in onSettled, which also reports the turn.
 */
#include "engine/page_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

PageView::PageView(Size viewSize) : ScrollView(viewSize, ScrollDirection::Horizontal) {
  setScrollBarEnabled(false);
}

void PageView::setContentSize(Size viewSize) {
  ScrollView::setContentSize(viewSize);
  layOutPages();
}

Node& PageView::addPage(std::unique_ptr<Node> page) {
  if (page->contentSize() == Size{}) page->setContentSize(contentSize());
  // Pages are placed by their lower left corner, so the anchor must sit there.
  page->setAnchorPoint({0, 0});
  Node& added = innerContainer().addChild(std::move(page));
  pages_.push_back(added.handle());
  layOutPages();
  return added;
}

void PageView::removeAllPages() {
  for (const NodeHandle& handle : pages_) {
    // A page removed elsewhere no longer resolves and is skipped.
    if (Node* node = handle.get()) node->removeFromParent();
  }
  pages_.clear();
  current_ = 0;
  layOutPages();
}

Node* PageView::page(int index) const {
  if (index < 0 || index >= pageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)].get();
}

int PageView::clampPage(int index) const {
  // The inner max keeps the upper bound from falling to -1, below the lower one, when there are no
  // pages.
  return std::clamp(index, 0, std::max(0, pageCount() - 1));
}

void PageView::layOutPages() {
  const float width = pageWidth();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (Node* node = pages_[i].get()) node->setPosition(width * static_cast<float>(i), 0);
  }
  setInnerContainerSize(
      {width * static_cast<float>(std::max(1, pageCount())), contentSize().height});
  // Resizing kept the left edge; the current page is what must stay in view.
  moveTo(-width * static_cast<float>(clampPage(current_)), 0);
}

void PageView::setCurrentPageIndex(int index) { scrollToPage(index, 0); }

void PageView::scrollToPage(int index, float seconds) {
  moveTo(-pageWidth() * static_cast<float>(clampPage(index)), seconds);
}

void PageView::onDragReleased(float velocity) {
  const float width = pageWidth();
  if (pageCount() == 0 || width <= 0) {
    ScrollView::onDragReleased(0);
    return;
  }
  // Where the view stands, in pages from the first (fractional while between two).
  const float at = -offset() / width;
  int target = static_cast<int>(std::lround(at));
  // A finger moving left brings the next page in.
  if (velocity <= -kFlickSpeed) target = static_cast<int>(std::floor(at)) + 1;
  if (velocity >= kFlickSpeed) target = static_cast<int>(std::ceil(at)) - 1;
  moveTo(-width * static_cast<float>(clampPage(target)), kSnapSeconds);
}

bool PageView::scrollByWheel(float notchesTowardEnd) {
  if (pageCount() < 2 || notchesTowardEnd == 0) return false;
  // Notches that come during a move are used up without effect, so one spin does not skip pages.
  if (!isMoving()) scrollToPage(current_ + (notchesTowardEnd > 0 ? 1 : -1));
  return true;
}

void PageView::onSettled() {
  const float width = pageWidth();
  const int page = width > 0 ? clampPage(static_cast<int>(std::lround(-offset() / width))) : 0;
  if (page != current_) {
    // Updated before the callback, so the callback already sees the new page.
    current_ = page;
    if (turnCallback_) {
      TurnCallback callback = turnCallback_;  // copied: it may replace itself
      callback(*this, page);
    }
  }
  ScrollView::onSettled();
}

}  // namespace engine
