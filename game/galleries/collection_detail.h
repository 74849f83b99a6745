#pragma once

#include "engine/layer_color.h"
#include "engine/scene.h"
#include "galleries/collection_arrays.h"

#include <memory>
#include <string>

namespace engine {
class PageView;
}

/// The collection book's detail view: one page for each group of four characters, turned by
/// a swipe, opening on the group chosen on the overview. Every page shown clears the new
/// marks of its group in the screen's own copy of the collection, which is stored only when
/// the close button leads back to the overview; leaving any other way keeps the marks.
class CollectionDetail : public engine::LayerColor {
 public:
  static constexpr const char* kPagesName = "collection_pages";
  /// As wide as the screen, so a page turn moves whole pages.
  static constexpr float kViewWidth = 640;
  static constexpr float kViewHeight = 726;

  static std::unique_ptr<engine::Scene> createScene();
  CollectionDetail();
  std::string className() const override { return "CollectionDetail"; }

  /// Builds the pages from the stored collection and shows the chosen group's.
  void setDisplay();
  /// The new members of group `page` count as seen from now on (in this screen's copy).
  void updateView(const int& page);
  /// The page view turned to `page`.
  void pageViewEvent(engine::PageView& sender, int page);
  void menuCloseCallback();

  engine::PageView& pages() const { return *pages_; }
  /// What the close button will store.
  const CollectionArrays& shownStates() const { return states_; }

 private:
  CollectionArrays states_;
  engine::PageView* pages_ = nullptr;  ///< owned as a child
};
