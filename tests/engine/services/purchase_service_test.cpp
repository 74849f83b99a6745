/*
 * Tests a simulated store that takes purchase requests and answers through a queue, so the
 * listener hears nothing until the queue is drained. The first group covers the answers
 * themselves: success by default, a failure or cancel set for one purchase, and answers nobody is
 * left to hear. The second group adds a ledger file in which successes stay until finishPurchase
 * removes them, and plays a restart of the game by opening a second store on the same file. The
 * last test covers the store installed by default.
 */
#include "engine/purchase_service.h"

#include "engine/file_utils.h"
#include "engine/main_thread_queue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace engine {
namespace {

// Keeps the failure reason in the text, so the tests pin the exact wording the store gives.
class ListenerLog : public PurchaseListener {
 public:
  void onSuccess(const Purchase& purchase) override {
    heard.push_back("ok " + purchase.productId);
    orders.push_back(purchase.orderId);
  }
  void onFailure(const std::string& productName, const std::string& reason) override {
    heard.push_back("fail " + productName + " (" + reason + ")");
  }
  void onCanceled(const std::string& productName) override {
    heard.push_back("cancel " + productName);
  }
  std::vector<std::string> heard;
  std::vector<std::string> orders;
};

// No engine runs here: draining the queue by hand plays the part of the next frame.
class SimulatedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.setAppId("com.example.fryer");
    store.initialize();
    store.setListener(&listener);
  }

  // Declared before the store because members are built in this order and the store takes the
  // queue in its constructor.
  MainThreadQueue queue;
  SimulatedStore store{queue};
  ListenerLog listener;
};

TEST_F(SimulatedStoreTest, AnswersOnTheNextFrameWithTheProductId) {
  store.purchase("400apoint");
  EXPECT_TRUE(listener.heard.empty()) << "not before the next frame";
  queue.drain();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ok com.example.fryer.400apoint"});
}

TEST_F(SimulatedStoreTest, TheSetAnswerHoldsForOnePurchaseOnly) {
  // The answer is used up by 1300apoint, so 2300apoint succeeds again; the same goes for Cancel
  // with 4800apoint and 10000apoint.
  store.setNextAnswer(SimulatedStore::Answer::Fail);
  store.purchase("1300apoint");
  store.purchase("2300apoint");
  store.setNextAnswer(SimulatedStore::Answer::Cancel);
  store.purchase("4800apoint");
  store.purchase("10000apoint");
  queue.drain();
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"fail 1300apoint (purchase failed)",
                                      "ok com.example.fryer.2300apoint", "cancel 4800apoint",
                                      "ok com.example.fryer.10000apoint"}));
  EXPECT_EQ(store.requests().size(), 4u);
}

TEST_F(SimulatedStoreTest, PurchasesThatCannotWorkFail) {
  // This store has a listener but was not initialized, while the other one is ready and gets an
  // empty name. The empty name leaves two blanks in the expected "fail  (unknown product)".
  SimulatedStore fresh(queue);
  fresh.setListener(&listener);
  fresh.purchase("400apoint");
  store.purchase("");
  queue.drain();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"fail 400apoint (store not initialized)",
                                                      "fail  (unknown product)"}));
}

TEST_F(SimulatedStoreTest, AnAnswerWithNoOneToHearItIsDropped) {
  // The listener is looked up when the answer is delivered, not when the purchase is made, so
  // removing it in between silences the answer.
  store.purchase("400apoint");
  store.setListener(nullptr);
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());

  auto gone = std::make_unique<SimulatedStore>(queue);
  gone->initialize();
  gone->setListener(&listener);
  gone->purchase("400apoint");
  // The queued answer outlives its store here. Draining must neither reach the listener nor touch
  // the destroyed object.
  gone.reset();
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());
}

// --- The ledger: a success stays with the store until the game finishes it. -----------------

class StoreLedgerTest : public SimulatedStoreTest {
 protected:
  // The ledger path has to be set before the base SetUp calls initialize, the same order restarted
  // uses.
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("store_ledger_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    store.keepLedgerAt(ledger().string());
    SimulatedStoreTest::SetUp();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path ledger() const { return folder_ / SimulatedStore::kLedgerFileName; }
  // The same ledger as a later process of the game finds it.
  std::unique_ptr<SimulatedStore> restarted() {
    auto next = std::make_unique<SimulatedStore>(queue);
    next->setAppId("com.example.fryer");
    next->keepLedgerAt(ledger().string());
    next->initialize();
    next->setListener(&listener);
    return next;
  }

  std::filesystem::path folder_;
};

TEST_F(StoreLedgerTest, ASuccessComesAgainUntilItIsFinished) {
  store.purchase("400apoint");
  store.purchase("1300apoint");
  queue.drain();
  ASSERT_EQ(listener.orders.size(), 2u);
  EXPECT_NE(listener.orders[0], listener.orders[1]);
  EXPECT_EQ(store.unfinished().size(), 2u);

  // Finishing the first order leaves 1300apoint alone in the ledger, and it comes back under the
  // id it had before.
  store.finishPurchase(listener.orders[0]);
  listener.heard.clear();
  store.deliverUnfinished();
  EXPECT_TRUE(listener.heard.empty()) << "not before the next frame";
  queue.drain();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ok com.example.fryer.1300apoint"});
  EXPECT_EQ(listener.orders.back(), listener.orders[1]);
}

TEST_F(StoreLedgerTest, TheLedgerOutlivesTheProcessAndItsLostAnswers) {
  store.purchase("400apoint");
  store.purchase("2300apoint");
  store.setNextAnswer(SimulatedStore::Answer::Cancel);
  store.purchase("4800apoint");
  // The successes are in the ledger already when the queue is cleared, so they survive though
  // nobody heard them. The cancelled 4800apoint left no entry and does not come back.
  queue.clear();  // the process ends before the answers are heard
  store.setListener(nullptr);

  auto next = restarted();
  next->deliverUnfinished();
  queue.drain();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ok com.example.fryer.400apoint",
                                                      "ok com.example.fryer.2300apoint"}));
  next->finishPurchase(listener.orders[0]);
  next->finishPurchase(listener.orders[1]);
  // Two redelivered orders plus this new one make three distinct ids. With the first two finished,
  // the new one is the single entry a further restart finds.
  next->purchase("400apoint");
  queue.drain();
  // Order ids are never given twice, also across processes.
  EXPECT_EQ(std::set<std::string>(listener.orders.begin(), listener.orders.end()).size(), 3u);
  EXPECT_EQ(restarted()->unfinished().size(), 1u);
}

TEST_F(StoreLedgerTest, HeldPurchasesAreNeitherPaidNorAnsweredUntilAnswered) {
  // The hold covers one purchase, so 1300apoint passes it and is answered first. 400apoint enters
  // the ledger at answerHeld, before the queue delivers its answer.
  store.holdNextPurchase();
  store.purchase("400apoint");
  store.purchase("1300apoint");
  queue.drain();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ok com.example.fryer.1300apoint"});
  EXPECT_EQ(store.unfinished().size(), 1u);
  store.answerHeld();
  EXPECT_EQ(store.unfinished().size(), 2u) << "paid before the game hears of it";
  queue.drain();
  EXPECT_EQ(listener.heard.back(), "ok com.example.fryer.400apoint");
}

TEST_F(StoreLedgerTest, LostFinishesLeaveTheSuccessWithTheStore) {
  store.purchase("400apoint");
  queue.drain();
  // From here finishPurchase no longer reaches the ledger, as if the game's message got lost, so a
  // restart still finds the order.
  store.loseFinishes();
  store.finishPurchase(listener.orders.at(0));
  EXPECT_EQ(restarted()->unfinished().size(), 1u);
}

TEST_F(StoreLedgerTest, ADamagedLedgerKeepsWhatItCanRead) {
  // The temporary stream closes at the end of this statement, so the file is complete before
  // restarted reads it. The entry without a product and the negative next are skipped; next stays
  // 9, which gives the order id TEST.1700000000.9.
  std::ofstream(ledger())
      << "series 1700000000\nnext 9\nunfinished A.1 com.example.fryer.400apoint\n"
         "garbage here\nunfinished lonely\nnext -4\n\x01\x02\n";
  auto next = restarted();
  ASSERT_EQ(next->unfinished().size(), 1u);
  EXPECT_EQ(next->unfinished()[0].orderId, "A.1");
  next->purchase("400apoint");
  queue.drain();
  EXPECT_EQ(listener.orders.back(), "TEST.1700000000.9");
}

TEST(InstalledPurchases, DefaultsToASimulatedStore) {
  setPurchases(nullptr);
  EXPECT_NE(dynamic_cast<SimulatedStore*>(&purchases()), nullptr);
}

}  // namespace
}  // namespace engine
