#pragma once

#include "engine/layer.h"
#include "engine/page_view.h"
#include "engine/scroll_view.h"
#include "fryer_play_fixture.h"
#include "galleries/collection.h"
#include "galleries/collection_arrays.h"
#include "galleries/collection_detail.h"
#include "galleries/collection_item.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screen_kit/screen_scene.h"
#include "state/game_manager.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace collection_test {

/// A screen that only tells its name, standing in for the ones the book returns to.
class StandIn : public engine::Layer {
 public:
  explicit StandIn(std::string name) : name_(std::move(name)) {}
  std::string className() const override { return name_; }

 private:
  std::string name_;
};

/// The collection book on the headless backend with the game's pictures, in a store of its
/// own; the title and fryer screens it returns to are stand-ins.
class CollectionTest : public FryerPlayTest {
 protected:
  void SetUp() override {
    FryerPlayTest::SetUp();
    for (const char* name : {ScreenName::kTitleScene, ScreenName::kMain}) {
      ScreenRegistry::instance().add(name, [name] {
        return std::unique_ptr<engine::Scene>(
            std::make_unique<ScreenScene>(std::make_unique<StandIn>(name)));
      });
    }
  }
  void TearDown() override {
    FryerPlayTest::TearDown();
    ScreenRegistry::instance().clear();
  }

  /// The four states of group `group` stored (member k is character 4 * group + k + 1).
  static void storeGroup(int group, const CollectionArrays::Group& states) {
    for (int k = 0; k < CollectionArrays::kMembers; ++k) {
      Utils::setCollectionStatus(4 * group + k + 1, states[static_cast<std::size_t>(k)]);
    }
  }
  static CollectionArrays::Group storedGroup(int group) {
    return CollectionArrays::load().group(group);
  }

  Collection& openCollection() {
    director().runWithScene(Collection::createScene());
    frames(2);
    Collection* shown = screen<Collection>();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  CollectionDetail& openDetail(int group) {
    GameManager::getInstance()->setCollectionSelectedItem(group);
    director().runWithScene(CollectionDetail::createScene());
    frames(2);
    CollectionDetail* shown = screen<CollectionDetail>();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }

  /// The running screen as `Screen`, once any fade has ended; null when it is another one.
  template <class Screen>
  Screen* screen() {
    runningScreen();
    engine::Scene* scene = director().runningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->children()) {
      if (auto* found = dynamic_cast<Screen*>(child)) return found;
    }
    return nullptr;
  }

  void tapNode(const engine::Node& node) {
    tap(node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2}));
  }
  /// A quick swipe across the detail pages: leftwards shows the next page.
  void swipePages(bool toNext) {
    const engine::Vec2 right{540, 560};
    const engine::Vec2 left{120, 560};
    toNext ? drag(right, left, 10) : drag(left, right, 10);
    frames(40);
  }

  /// Pictures of the direct children of `node`, in drawing order.
  static std::vector<std::string> pictures(const engine::Node& node) {
    std::vector<std::string> names;
    for (engine::Node* child : node.children()) names.push_back(child->textureName());
    return names;
  }
};

}  // namespace collection_test
