/*
 * Runs a PanelStore inside a Director that draws to a headless backend and checks what its
 * listener hears. A purchase puts up a panel, which is answered either by injected touches on its
 * buttons or by a direct call to choose. The tests step a frame between an answer and reading the
 * listener's record. Two further tests build stores of their own, one to carry a ledger from one
 * store object to the next and one to buy without initializing.
 */
#include "engine/panel_store.h"

#include "engine/director.h"
#include "engine/headless_backend.h"
#include "engine/main_thread_queue.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

class HeardAnswers : public PurchaseListener {
 public:
  void onSuccess(const Purchase& purchase) override {
    heard.push_back("ok " + purchase.productId);
    orders.push_back(purchase.orderId);
  }
  // The reason is dropped from the record, so these tests check which product failed but not why.
  void onFailure(const std::string& productName, const std::string&) override {
    heard.push_back("fail " + productName);
  }
  void onCanceled(const std::string& productName) override {
    heard.push_back("cancel " + productName);
  }
  std::vector<std::string> heard;
  std::vector<std::string> orders;
};

// The test store in a running scene on the headless backend, touched as a finger would.
class PanelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    director().setBackend(&backend);
    director().setDesignSize({640, 1136});
    auto scene = Scene::create();
    TouchListener below;
    // Returning true claims the touch. A count here therefore means that nothing above the scene
    // kept the touch to itself.
    below.onTouchBegan = [this](const Touch&) {
      ++touchesBelow;
      return true;
    };
    // Registered before the scene is moved into the director, because `scene` must not be used
    // after the move.
    director().touchDispatcher().addWithSceneGraphPriority(below, *scene);
    director().runWithScene(std::move(scene));
    store.initialize();
    store.setListener(&listener);
  }
  void TearDown() override {
    // The director and the main-thread queue outlive the fixture. The backend is taken out before
    // this object dies, and the queue is emptied so that no leftover task runs in the next test.
    store.setListener(nullptr);
    director().reset();
    director().setBackend(nullptr);
    MainThreadQueue::instance().clear();
  }
  static Director& director() { return Director::instance(); }
  void frame() { director().stepFrame(1.0f / 60.0f); }
  // Began and ended go into separate frames, so the press is handled before the release arrives.
  void tap(Vec2 at) {
    backend.inject({InputEvent::Kind::TouchBegan, 0, at});
    frame();
    backend.inject({InputEvent::Kind::TouchEnded, 0, at});
    frame();
  }
  // Touches the middle of the button, worked out in the button's own space: one of 200 by 80 is
  // touched at (100, 40) before conversion. A failed ASSERT leaves this helper but not the test
  // that called it.
  void tapButton(const char* name) {
    Node* button = store.panel()->findByName(name);
    ASSERT_NE(button, nullptr);
    Size size = button->contentSize();
    ASSERT_GT(size.width, 0);
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
  }

  HeadlessBackend backend{{640, 1136}};
  PanelStore store{"no-such-font.ttf", "com.example.fryer"};
  HeardAnswers listener;
  int touchesBelow = 0;
};

TEST_F(PanelStoreTest, BuyingAnswersWithTheStoreIdentifier) {
  store.purchase("2xspeedup");
  ASSERT_NE(store.panel(), nullptr);
  EXPECT_EQ(store.panel()->name(), PanelStore::kPanelName);
  frame();
  EXPECT_TRUE(listener.heard.empty()) << "the player has not chosen yet";
  tapButton(PanelStore::kBuyButtonName);
  frame();
  EXPECT_EQ(store.panel(), nullptr);
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ok com.example.fryer.2xspeedup"});
}

TEST_F(PanelStoreTest, CancellingAnswersCancelAndTheScreenBelowNeverHearsATouch) {
  store.purchase("5xspeedup");
  tap({20, 20});
  // The centre of the 640 by 1136 design size, after a touch near a corner: neither may close the
  // panel or reach the scene.
  tap({320, 568});
  EXPECT_NE(store.panel(), nullptr);
  tapButton(PanelStore::kCancelButtonName);
  frame();
  EXPECT_EQ(touchesBelow, 0);
  EXPECT_EQ(listener.heard, std::vector<std::string>{"cancel 5xspeedup"});
  // The same point now reaches the scene, which proves that the zero above came from the panel and
  // not from a deaf listener.
  tap({320, 568});
  EXPECT_EQ(touchesBelow, 1);
}

// What was bought stays with the store, also for a later process, until the game finishes it;
// a cancelled purchase leaves nothing.
TEST_F(PanelStoreTest, KeepsWhatWasBoughtUntilItIsFinished) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("panel_ledger_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string ledger = (folder / SimulatedStore::kLedgerFileName).string();
  PanelStore kept{"no-such-font.ttf", "com.example.fryer"};
  kept.keepLedgerAt(ledger);
  kept.initialize();
  kept.setListener(&listener);
  kept.purchase("5xspeedup");
  kept.choose(false);
  kept.purchase("2xspeedup");
  kept.choose(true);
  frame();
  kept.setListener(nullptr);
  ASSERT_EQ(listener.orders.size(), 1u);

  PanelStore later{"no-such-font.ttf", "com.example.fryer"};
  later.keepLedgerAt(ledger);
  later.initialize();
  later.setListener(&listener);
  later.deliverUnfinished();
  frame();
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"cancel 5xspeedup", "ok com.example.fryer.2xspeedup",
                                      "ok com.example.fryer.2xspeedup"}));
  // The second delivery carries the first order id, so a game can recognise a payment it has
  // already seen.
  EXPECT_EQ(listener.orders.back(), listener.orders.front());
  later.finishPurchase(listener.orders.back());
  later.deliverUnfinished();
  frame();
  EXPECT_EQ(listener.heard.size(), 3u);
  later.setListener(nullptr);
  std::filesystem::remove_all(folder);
}

TEST_F(PanelStoreTest, RefusesWhatItCannotAsk) {
  store.purchase("");
  store.purchase("2xspeedup");
  // The panel for 2xspeedup is still open, so this request fails at once and leaves the open
  // question as it was.
  store.purchase("5xspeedup");
  frame();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"fail ", "fail 5xspeedup"}));
  store.choose(true);
  frame();
  EXPECT_EQ(listener.heard.back(), "ok com.example.fryer.2xspeedup");

  PanelStore fresh{"no-such-font.ttf", "com.example.fryer"};
  fresh.setListener(&listener);
  fresh.purchase("2xspeedup");
  frame();
  EXPECT_EQ(fresh.panel(), nullptr);
  EXPECT_EQ(listener.heard.back(), "fail 2xspeedup");
  fresh.setListener(nullptr);
}

}  // namespace
}  // namespace engine
