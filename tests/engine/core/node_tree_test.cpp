/*
 * Checks the node tree as a structure: child order, drawing order, lookup, and the enter, exit and
 * destruction of nodes. Parents own their children through unique pointers, so removing a node
 * normally destroys it, while an open TreeWalkScope postpones that until the walk is over. Journal
 * nodes record their life in a shared list, which lets the tests compare the order of callbacks
 * and reshape the tree from inside them. Handles are used to find out whether a node is still
 * alive.
 */
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tree_walk_scope.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;

/// Writes "enter NAME" / "exit NAME" / "gone NAME" to a shared journal, and runs an optional
/// hook on exit so tests can reshape the tree from inside a callback.
class JournalNode : public Node {
 public:
  // Keeps a reference to the journal, which must outlive the node because the destructor still
  // writes to it. The tests therefore declare the journal before the tree.
  JournalNode(std::string name, std::vector<std::string>& journal) : journal_(journal) {
    setName(std::move(name));
  }
  // Runs before the base class is torn down, so `name()` still works and a parent is recorded
  // ahead of its children.
  ~JournalNode() override { journal_.push_back("gone " + name()); }
  void onEnter() override {
    // Written before the base call, which enters the children, so a parent appears ahead of them.
    journal_.push_back("enter " + name());
    Node::onEnter();
  }
  void onExit() override {
    journal_.push_back("exit " + name());
    Node::onExit();
    // The hook comes after the base call, when the children have already exited.
    if (onExitHook) onExitHook();
  }
  std::function<void()> onExitHook;

 private:
  std::vector<std::string>& journal_;
};

std::vector<std::string> namesOf(const Node& node) {
  std::vector<std::string> names;
  for (Node* child : node.children()) names.push_back(child->name());
  return names;
}

std::unique_ptr<Node> named(const std::string& name) {
  auto node = Node::create();
  node->setName(name);
  return node;
}

TEST(NodeTree, ChildrenSortByZThenArrival) {
  Node root;
  root.addChild(named("a"), 2);
  root.addChild(named("b"), 0);
  root.addChild(named("c"), -1);
  root.addChild(named("d"), 0);
  root.addChild(named("e"), 2);
  root.addChild(named("f"), 1);
  // Equal z keeps arrival order: c at -1, then b and d at 0, f at 1, and a and e at 2.
  EXPECT_EQ(namesOf(root), (std::vector<std::string>{"c", "b", "d", "f", "a", "e"}));

  // A changed z puts the node after its new equals; setting the same z keeps its place.
  root.getChildByName("b")->setLocalZOrder(2);
  root.getChildByName("a")->setLocalZOrder(2);
  EXPECT_EQ(namesOf(root), (std::vector<std::string>{"c", "d", "f", "a", "e", "b"}));
}

TEST(NodeTree, DrawsNegativeZBeforeParentAndTopmostLast) {
  engine_test::DirectorFixture fixture;
  engine::Scene scene;
  // The scene owns the sprites; `add` returns a reference to the concrete type, so more can be
  // hung below it.
  auto& parent = scene.add(engine::Sprite::create("parent.png"));
  parent.add(engine::Sprite::create("above.png"), 1);
  parent.add(engine::Sprite::create("behind.png"), -1);
  parent.add(engine::Sprite::create("level.png"), 0);
  scene.add(engine::Sprite::create("sibling.png"), 0);

  scene.visit(fixture.backend.fakeRenderer, {});
  std::vector<std::string> order;
  for (const auto& draw : fixture.backend.fakeRenderer.draws) order.push_back(draw.source);
  // Children with z below 0 come before their parent and those at 0 or above come after it.
  // "sibling.png" is last because the whole subtree of `parent` is drawn before the next child of
  // the scene.
  EXPECT_EQ(order, (std::vector<std::string>{"behind.png", "parent.png", "level.png", "above.png",
                                             "sibling.png"}));

  parent.setVisible(false);
  fixture.backend.fakeRenderer.draws.clear();
  scene.visit(fixture.backend.fakeRenderer, {});
  // Hiding the parent drops its three children as well, so one drawing is left.
  ASSERT_EQ(fixture.backend.fakeRenderer.draws.size(), 1u);
  EXPECT_EQ(fixture.backend.fakeRenderer.draws[0].source, "sibling.png");
}

TEST(NodeTree, LookupByNameAndTag) {
  Node root;
  root.setName("root");
  auto& panel = root.addChild(named("panel"), 5);
  panel.addChild(named("deep"), 0, 7);
  root.addChild(named("deep"), 9);  // later in tree order than the panel's child
  root.addChild(named("tagged"), 1, 7);

  EXPECT_EQ(root.findByName("root"), &root);
  // `findByName` covers the starting node and goes down each branch in tree order, so it meets the
  // one inside `panel` (z 5) before the root's own child (z 9). The `getChild` lookups stay among
  // direct children.
  EXPECT_EQ(root.findByName("deep")->parent(), &panel);
  EXPECT_EQ(root.getChildByName("deep")->parent(), &root);
  EXPECT_EQ(root.getChildByTag(7)->name(), "tagged");
  EXPECT_EQ(root.getChildByName("missing"), nullptr);
  EXPECT_EQ(root.findByName("missing"), nullptr);

  // Takes "tagged" and not the nested node with the same tag. Removing "panel" afterwards takes
  // that nested node along.
  root.removeChildByTag(7);
  root.removeChildByName("panel");
  EXPECT_EQ(namesOf(root), (std::vector<std::string>{"deep"}));
}

TEST(NodeTree, EnterAndExitFollowTheRunningScene) {
  std::vector<std::string> journal;
  engine::Scene scene;
  auto& branch = scene.add(std::make_unique<JournalNode>("branch", journal));
  branch.add(std::make_unique<JournalNode>("leaf", journal));
  EXPECT_TRUE(journal.empty()) << "nothing enters before the scene runs";

  scene.onEnter();
  EXPECT_EQ(journal, (std::vector<std::string>{"enter branch", "enter leaf"}));
  EXPECT_TRUE(branch.isRunning());

  journal.clear();
  // The branch is already running, so a child added now is entered at once.
  branch.add(std::make_unique<JournalNode>("late", journal));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter late"}));

  journal.clear();
  // Ownership passes to the caller, so the nodes exit but are not destroyed yet.
  std::unique_ptr<Node> detached = branch.detachFromParent();
  EXPECT_EQ(journal, (std::vector<std::string>{"exit branch", "exit leaf", "exit late"}));
  EXPECT_FALSE(detached->isRunning());
  EXPECT_EQ(scene.childCount(), 0u);

  journal.clear();
  detached.reset();
  EXPECT_EQ(journal.size(), 3u);
  // The parent goes first and its two children follow while its base class is destroyed.
  EXPECT_EQ(journal[0], "gone branch");
}

TEST(NodeTree, RemovalInsideAWalkIsDeferredUntilTheWalkEnds) {
  std::vector<std::string> journal;
  Node root;
  auto& victim = root.add(std::make_unique<JournalNode>("victim", journal));
  engine::NodeHandle handle = victim.handle();
  {
    // Stands in for a traversal in progress; nodes removed while it is open are parked until it
    // closes.
    engine::TreeWalkScope walk;
    victim.removeFromParent();
    EXPECT_EQ(root.childCount(), 0u) << "detached at once";
    ASSERT_EQ(handle.get(), &victim) << "still alive while the walk runs";
    EXPECT_EQ(victim.parent(), nullptr);
    // There is no exit entry either, since the root never ran.
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"gone victim"}));

  auto& quick = root.add(std::make_unique<JournalNode>("quick", journal));
  quick.removeFromParent();
  EXPECT_EQ(journal.back(), "gone quick") << "outside a walk removal destroys at once";
}

TEST(NodeTree, ExitCallbacksMayRemoveSiblingsAndThemselves) {
  std::vector<std::string> journal;
  engine::Scene scene;
  auto& first = scene.add(std::make_unique<JournalNode>("first", journal));
  auto& second = scene.add(std::make_unique<JournalNode>("second", journal));
  auto& third = scene.add(std::make_unique<JournalNode>("third", journal));
  scene.onEnter();
  // `third` leaves while `first` is still exiting, and `second` asks for its own removal while it
  // is already being removed. Neither may exit or be destroyed twice.
  first.onExitHook = [&] { third.removeFromParent(); };
  second.onExitHook = [&] { second.removeFromParent(); };

  journal.clear();
  scene.removeAllChildren();
  EXPECT_EQ(scene.childCount(), 0u);
  std::vector<std::string> expected{"exit first", "exit third", "exit second"};
  // The three exits come before any destruction. The order of the "gone" entries is left open; for
  // `third` and `second` just their number is checked.
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3), expected);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone third"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone second"), 1);
  EXPECT_EQ(engine::TreeWalkScope::pendingCount(), 0u);
}

TEST(NodeHandle, StopsResolvingWhenTheNodeGoesAndAfterSlotReuse) {
  auto first = engine::Sprite::create("");
  engine::NodeHandle old = first->handle();
  EXPECT_EQ(old.as<engine::Sprite>(), first.get());
  // Asking for the wrong type gives null although the node is alive.
  EXPECT_EQ(old.as<engine::Scene>(), nullptr);
  first.reset();
  EXPECT_FALSE(old);

  // The freed slot is taken by the next node; the old handle must not find it.
  auto second = Node::create();
  engine::NodeHandle fresh = second->handle();
  EXPECT_FALSE(old);
  // The handles must differ even when they share a slot, or an old one would resolve to a
  // stranger.
  EXPECT_NE(old, fresh);
  EXPECT_EQ(fresh.get(), second.get());
  EXPECT_FALSE(engine::NodeHandle{});
}

TEST(NodeTree, SceneIsFoundFromAnyDescendant) {
  engine::Scene scene;
  // The scene is found two levels up, and without having been entered.
  auto& leaf = scene.addChild(Node::create()).addChild(Node::create());
  EXPECT_EQ(leaf.scene(), &scene);
  Node loose;
  EXPECT_EQ(loose.scene(), nullptr);
}

}  // namespace
