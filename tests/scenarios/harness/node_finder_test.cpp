/*
 * Checks how findNode turns a text into a node of a scene: as a plain name, a path with slashes,
 * "#" and a tag, "img:" and a picture, or "text:" and a label's text. Names and tags take the
 * first match in tree order, while pictures and texts take the visible match drawn on top. The
 * fixture therefore builds a tree in which each kind of search has several candidates, and only
 * the right rule picks the expected one. The centre of a node is checked apart, on a scene of its
 * own.
 */
#include "node_finder.h"

#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"

#include <gtest/gtest.h>

namespace harness {
namespace {

using engine::Node;

/// A small screen: a panel holding a button and a title, a footer with a label of the same
/// text and a picture shared with the panel, hidden and covered copies, and tagged nodes.
class NodeFinderTest : public ::testing::Test {
 protected:
  // The scene is not given to the Director; the searches work on the bare tree. The panel is added
  // before the footer, so its nodes come first in tree order.
  void SetUp() override {
    auto& panel = scene_.add(Node::create(), 0, "panel");
    // Depth first: this "title" under the first child comes before the footer's.
    deepTitle_ = &panel.add(label("はじめる"), 0, "title");
    // This node competes with footer nodes in three searches: by the name "button", by tag 7 and
    // by the picture start_off.png.
    panelPicture_ = &panel.add(sprite("start_off.png"), 0, "button");
    panelPicture_->setTag(7);

    auto& footer = scene_.add(Node::create(), 0, "footer");
    footer.add(label("はじめる"), 0, "title");
    // add returns the node it added, so the chain puts "button" inside "inner" and gives the tag
    // to that button.
    footer.add(Node::create(), 0, "inner").add(Node::create(), 0, "button").setTag(7);
    topPicture_ = &footer.add(sprite("start_off.png"), 5, "copy");
    // The highest z of the three copies belongs to a hidden node, so a picture search that ignored
    // visibility would return this one.
    hiddenTopPicture_ = &footer.add(sprite("start_off.png"), 9, "hidden_copy");
    hiddenTopPicture_->setVisible(false);
    behind_ = &footer.add(label("うしろ"), -1, "behind");
    footer.add(label("うしろ"), 0, "front");

    // Only the parent is hidden; the label's own flag is left alone. A text search must therefore
    // look at the ancestors too.
    auto& hiddenParent = scene_.add(Node::create(), 0, "hidden_parent");
    hiddenParent.setVisible(false);
    hiddenParent.add(label("かくれた"), 0, "concealed");
    scene_.add(Node::create(), 0, "a/b");
  }

  static std::unique_ptr<engine::Label> label(const std::string& text) {
    return engine::Label::createWithTTF(text, "Gen Jyuu Gothic P.ttf", 20);
  }
  static std::unique_ptr<engine::Sprite> sprite(const std::string& picture) {
    return engine::Sprite::create(picture);
  }

  Node* find(const char* name) { return findNode(scene_, name); }

  engine::Scene scene_;
  // The scene owns the nodes. These pointers only refer to them and stay valid as long as scene_
  // keeps them.
  Node* deepTitle_ = nullptr;
  Node* panelPicture_ = nullptr;
  Node* topPicture_ = nullptr;
  Node* hiddenTopPicture_ = nullptr;
  Node* behind_ = nullptr;
};

TEST_F(NodeFinderTest, PlainNameIsTheFirstInTreeOrder) {
  EXPECT_EQ(find("title"), deepTitle_);
  EXPECT_EQ(find("button"), panelPicture_);
  EXPECT_NE(find("concealed"), nullptr) << "names find hidden nodes too";
  EXPECT_EQ(find("nothing"), nullptr);
  EXPECT_EQ(find(""), nullptr);
}

TEST_F(NodeFinderTest, PathWalksNamesDownFromTheScene) {
  Node* footerTitle = find("footer/title");
  ASSERT_NE(footerTitle, nullptr);
  EXPECT_NE(footerTitle, deepTitle_);
  EXPECT_EQ(footerTitle->parent(), find("footer"));
  Node* innerButton = find("footer/inner/button");
  ASSERT_NE(innerButton, nullptr);
  EXPECT_EQ(innerButton->parent(), find("inner"));
  EXPECT_EQ(find("footer/button"), innerButton) << "a step may go deeper than one level";
  EXPECT_EQ(find("panel/inner"), nullptr);
  // An empty step between or after slashes matches no node and is not skipped, so both this path
  // and "footer/" find nothing.
  EXPECT_EQ(find("footer//title"), nullptr);
  EXPECT_EQ(find("footer/"), nullptr);
  EXPECT_EQ(find("a/b")->parent(), &scene_) << "a name with a slash is found as it is first";
}

TEST_F(NodeFinderTest, TagIsTheFirstInTreeOrderWithThatNumber) {
  EXPECT_EQ(find("#7"), panelPicture_);
  EXPECT_EQ(find("#8"), nullptr);
  EXPECT_EQ(find("#x"), nullptr) << "not a tag, and no node has that name";
  EXPECT_EQ(find("#"), nullptr);
}

TEST_F(NodeFinderTest, PictureIsTheTopmostVisibleNodeShowingIt) {
  EXPECT_EQ(find("img:start_off.png"), topPicture_);
  // With both footer copies now hidden, the panel's picture is the only visible one left.
  topPicture_->setVisible(false);
  EXPECT_EQ(find("img:start_off.png"), panelPicture_);
  EXPECT_EQ(find("img:start_on.png"), nullptr);
}

TEST_F(NodeFinderTest, PictureOfAButtonFollowsItsState) {
  auto& button = scene_.add(engine::ImageButton::create("yes_off.png", "yes_on.png", [] {}));
  EXPECT_EQ(find("img:yes_off.png"), &button);
  button.setEnabled(false);
  EXPECT_EQ(find("img:yes_off.png"), &button) << "no disabled picture: the normal one shows";
}

TEST_F(NodeFinderTest, TextIsTheTopmostVisibleLabelShowingExactlyIt) {
  Node* footerTitle = find("footer/title");
  // The same text is in the panel and the footer. The footer is drawn later and so lies on top,
  // whereas the name "title" finds the panel's label.
  EXPECT_EQ(find("text:はじめる"), footerTitle);
  EXPECT_EQ(find("text:うしろ"), find("front")) << "negative z is drawn below its parent";
  find("front")->setVisible(false);
  EXPECT_EQ(find("text:うしろ"), behind_);
  EXPECT_EQ(find("text:かくれた"), nullptr) << "its parent is hidden";
  EXPECT_EQ(find("text:はじめ"), nullptr) << "the whole text must match";
}

TEST(NodeCentre, IsTheMiddleOfTheContentInDesignPoints) {
  engine::Scene scene;
  auto& parent = scene.add(Node::create());
  parent.setPosition(100, 200);
  parent.setScale(2);
  auto& child = parent.add(Node::create());
  child.setContentSize({40, 20});
  child.setAnchorPoint({0, 0});
  child.setPosition(10, 10);
  const engine::Vec2 centre = centreOf(child);
  // The middle of the 40 by 20 content is (20, 10). The child's position makes it (30, 20) in the
  // parent, the scale of 2 makes it (60, 40), and the parent's position gives (160, 240).
  EXPECT_FLOAT_EQ(centre.x, 100 + 2 * (10 + 20));
  EXPECT_FLOAT_EQ(centre.y, 200 + 2 * (10 + 10));
}

}  // namespace
}  // namespace harness
