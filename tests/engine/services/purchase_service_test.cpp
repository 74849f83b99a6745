#include "engine/purchase_service.h"

#include "engine/main_thread_queue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ListenerLog : public PurchaseListener {
 public:
  void onSuccess(const std::string& productId) override { heard.push_back("ok " + productId); }
  void onFailure(const std::string& productName, const std::string& reason) override {
    heard.push_back("fail " + productName + " (" + reason + ")");
  }
  void onCanceled(const std::string& productName) override {
    heard.push_back("cancel " + productName);
  }
  std::vector<std::string> heard;
};

class SimulatedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.setAppId("com.example.fryer");
    store.initialize();
    store.setListener(&listener);
  }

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
  SimulatedStore fresh(queue);
  fresh.setListener(&listener);
  fresh.purchase("400apoint");
  store.purchase("");
  queue.drain();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"fail 400apoint (store not initialized)",
                                                      "fail  (unknown product)"}));
}

TEST_F(SimulatedStoreTest, AnAnswerWithNoOneToHearItIsDropped) {
  store.purchase("400apoint");
  store.setListener(nullptr);
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());

  auto gone = std::make_unique<SimulatedStore>(queue);
  gone->initialize();
  gone->setListener(&listener);
  gone->purchase("400apoint");
  gone.reset();
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());
}

TEST(InstalledPurchases, DefaultsToASimulatedStore) {
  setPurchases(nullptr);
  EXPECT_NE(dynamic_cast<SimulatedStore*>(&purchases()), nullptr);
}

}  // namespace
}  // namespace engine
