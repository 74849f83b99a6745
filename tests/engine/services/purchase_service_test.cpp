/*
 * Checks SimulatedStore against a queue that the tests drain by hand, each drain standing for the
 * next frame. A purchase puts its answer on the queue and the listener records it when the queue
 * runs. With a ledger file set, a success is also written down, and it is delivered again on
 * request until the game finishes that order. The ledger tests build a second store on the same
 * file to stand for a restart, then damage, block or overfill the file to see what is kept and
 * what is refused. The path of the ledger has to be set before initialize.
 */
#include "engine/purchase_service.h"

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <unistd.h>

namespace engine {
namespace {

class ListenerLog : public PurchaseListener {
 public:
  void onSuccess(const Purchase& purchase) override {
    heard.push_back("ok " + purchase.productId);
    orders.push_back(purchase.orderId);
  }
  // The reason is recorded here, so the tests below pin the exact wording of each refusal.
  void onFailure(const std::string& productName, const std::string& reason) override {
    heard.push_back("fail " + productName + " (" + reason + ")");
  }
  void onCanceled(const std::string& productName) override {
    heard.push_back("cancel " + productName);
  }
  std::vector<std::string> heard;
  std::vector<std::string> orders;
};

class SimulatedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.setAppId("com.example.fryer");
    store.initialize();
    store.setListener(&listener);
  }

  // Declared before the store, which is built on it: members are destroyed in reverse order, so
  // the queue outlives the store.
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
  // The Fail set above was used up by the purchase before it, so this one succeeds without being
  // told to.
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
  // This store never has initialize called, while the shared `store` has. The two failures
  // therefore have different reasons.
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
  // The listener is removed while the answer is still waiting, so it must be looked up when the
  // answer runs and not when the purchase is made.
  store.setListener(nullptr);
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());

  auto gone = std::make_unique<SimulatedStore>(queue);
  gone->initialize();
  gone->setListener(&listener);
  gone->purchase("400apoint");
  // The store dies with its answer still queued. The drain below must neither reach the destroyed
  // store nor call the listener.
  gone.reset();
  queue.drain();
  EXPECT_TRUE(listener.heard.empty());
}

// --- The ledger: a success stays with the store until the game finishes it. -----------------

class StoreLedgerTest : public SimulatedStoreTest {
 protected:
  // The ledger path is set first because the base SetUp calls initialize. The base class sets the
  // app id and the listener afterwards.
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
    // The new store shares the test's queue and listener, so its answers land in the same record.
    // The caller owns it, and a store used as a temporary is gone at the end of its statement.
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

  // Only the first order is finished, so the delivery below must bring the second one alone, under
  // the order id it had before.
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
  queue.clear();  // the process ends before the answers are heard
  // From here on only the store made by restarted() speaks to the listener.
  store.setListener(nullptr);

  auto next = restarted();
  next->deliverUnfinished();
  queue.drain();
  // The cancelled 4800apoint left nothing in the ledger, and the two successes come back in the
  // order they were bought.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ok com.example.fryer.400apoint",
                                                      "ok com.example.fryer.2300apoint"}));
  next->finishPurchase(listener.orders[0]);
  next->finishPurchase(listener.orders[1]);
  next->purchase("400apoint");
  queue.drain();
  // Order ids are never given twice, also across processes.
  EXPECT_EQ(std::set<std::string>(listener.orders.begin(), listener.orders.end()).size(), 3u);
  // Three orders were taken and two finished, which leaves the last 400apoint. The drain above
  // matters, because finishes are written on the next frame.
  EXPECT_EQ(restarted()->unfinished().size(), 1u);
}

TEST_F(StoreLedgerTest, HeldPurchasesAreNeitherPaidNorAnsweredUntilAnswered) {
  // The hold takes the first purchase alone: the second passes it and is answered in the usual
  // way.
  store.holdNextPurchase();
  store.purchase("400apoint");
  store.purchase("1300apoint");
  queue.drain();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"ok com.example.fryer.1300apoint"});
  EXPECT_EQ(store.unfinished().size(), 1u);
  store.answerHeld();
  // Answering the hold records the payment straight away, while the listener still waits for the
  // drain.
  EXPECT_EQ(store.unfinished().size(), 2u) << "paid before the game hears of it";
  queue.drain();
  EXPECT_EQ(listener.heard.back(), "ok com.example.fryer.400apoint");
}

TEST_F(StoreLedgerTest, LostFinishesLeaveTheSuccessWithTheStore) {
  store.purchase("400apoint");
  queue.drain();
  store.loseFinishes();
  store.finishPurchase(listener.orders.at(0));
  EXPECT_EQ(restarted()->unfinished().size(), 1u);
}

// Compares whole lines, with the store's prefix added, so a message that merely contains the text
// does not count.
bool logged(const std::string& line) {
  const auto lines = LogCapture::lines();
  return std::find(lines.begin(), lines.end(), "SimulatedStore: " + line) != lines.end();
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StoreLedgerTest, ADamagedLedgerKeepsWhatItCanReadAndNamesEachLineItRefuses) {
  const std::string order = "TEST.1700000000.3.0123456789abcdef";
  struct Line {
    std::string text;
    bool kept;
  };
  // Among the refused lines are a second use of an order id already kept, where the first line
  // wins, a random part of four digits instead of sixteen, trailing words, a doubled space, a
  // slash in the product id, an overlong id, a negative count and control characters. One bad line
  // must not cost the good ones around it.
  const Line lines[] = {
      {"unfinished " + order + " com.example.fryer.400apoint", true},
      // Written before order ids had a random part.
      {"unfinished TEST.1700000000.2 com.example.fryer.1300apoint", true},
      {"unfinished A.1 com.example.fryer.400apoint", false},
      {"unfinished " + order + " com.example.fryer.2300apoint", false},
      {"unfinished TEST.1700000000.4.0123 com.example.fryer.400apoint", false},
      {"unfinished TEST.1700000000.5 com.example.fryer.400apoint and more", false},
      {"unfinished  TEST.1700000000.6 com.example.fryer.400apoint", false},
      {"unfinished TEST.1700000000.7 com.example.fryer/400apoint", false},
      {"unfinished TEST.1700000000.8 com.example." + std::string(300, 'x'), false},
      {"unfinished lonely", false},
      {"next -4", false},
      {"\x01\x02\x1b[2J", false},
  };
  // The count of 9 lies above the order numbers listed, and the purchase at the end of the test
  // must take it up.
  std::string text = "series 1700000000\nnext 9\n";
  for (const Line& line : lines) text += line.text + "\n";
  std::ofstream(ledger()) << text;
  LogCapture::clear();

  auto next = restarted();
  std::vector<std::string> kept;
  for (const Purchase& purchase : next->unfinished()) kept.push_back(purchase.orderId);
  EXPECT_EQ(kept, (std::vector<std::string>{order, "TEST.1700000000.2"}));
  for (const Line& line : lines) {
    if (line.kept) continue;
    // The line is cut to 80 characters before it is escaped, and dots mark the cut. The line with
    // 300 x's is 341 characters long, so its first 80 are shown and the dots follow.
    const std::string shown = escapedForLog(line.text.substr(0, 80));
    EXPECT_TRUE(logged("ledger line refused: " + shown + (line.text.size() > 80 ? "..." : "")))
        << shown;
  }
  next->purchase("400apoint");
  queue.drain();
  // A result of 0 from rfind at position 0 means that the id starts with this text. The closing
  // dot keeps a number such as 90 from matching and shows that a further part follows.
  EXPECT_EQ(listener.orders.back().rfind("TEST.1700000000.9.", 0), 0u) << listener.orders.back();
}

// However the ledger's count of orders is lost, no order id is given twice: a store's order id
// names one payment for good.
TEST_F(StoreLedgerTest, OrderIdsNeverRepeatWhenTheLedgerLosesItsCount) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const Case cases[] = {
      {"the ledger deleted", [](const auto& file) { std::filesystem::remove(file); }},
      {"its count line gone",
       [](const auto& file) {
         std::string text = contentOf(file);
         const auto at = text.find("next ");
         // Erases the line with its newline. For "next 2" starting at 10, the newline is at 16, so
         // 16 + 1 - 10 = 7 characters go.
         text.erase(at, text.find('\n', at) + 1 - at);
         std::ofstream(file) << text;
       }},
      {"its count damaged",
       [](const auto& file) {
         std::string text = contentOf(file);
         // The number stays but gets a letter in front: "next 2" becomes "next x2", which is no
         // count.
         text.replace(text.find("next "), 5, "next x");
         std::ofstream(file) << text;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(ledger());
    std::set<std::string> ids;
    for (int process = 0; process < 3; ++process) {
      auto next = restarted();
      next->purchase("400apoint");
      queue.drain();
      ids.insert(listener.orders.back());
      next->finishPurchase(listener.orders.back());
      // Lets the finish reach the ledger first, so the damage is done to a file that is up to
      // date.
      queue.drain();
      c.damage(ledger());
    }
    EXPECT_EQ(ids.size(), 3u);
  }
}

// A payment is taken only once the ledger holds it: a ledger that cannot be written refuses
// the purchase, and nothing is owed after a restart.
TEST_F(StoreLedgerTest, APurchaseTheLedgerCannotHoldIsRefusedNotCharged) {
  struct Case {
    const char* what;
    bool fullDisk;
  };
  for (const Case& c : {Case{"a full disk", true}, Case{"a read-only folder", false}}) {
    SCOPED_TRACE(c.what);
    listener.heard.clear();
    // Held in optionals so that a fault can begin inside the branch and still last through the
    // purchase and the drain, until it is reset.
    std::optional<file_faults::FullDisk> full;
    std::optional<file_faults::PermissionsHold> asAnyUser;
    if (c.fullDisk) {
      full.emplace();
    } else {
      asAnyUser.emplace();
      // Without the write permission no file can be created or replaced in the folder, though it
      // can still be listed and read.
      std::filesystem::permissions(
          folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    store.purchase("400apoint");
    queue.drain();
    full.reset();
    // Put back before the restart below, and also so that TearDown can delete the folder.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    asAnyUser.reset();
    EXPECT_EQ(listener.heard,
              std::vector<std::string>{"fail 400apoint (the store's ledger cannot be written)"});
    EXPECT_TRUE(store.unfinished().empty());
    // A restart finds nothing either, so the refused purchase left no trace on disk.
    EXPECT_TRUE(restarted()->unfinished().empty());
  }
}

// What stands in the ledger's place and is no ledger is neither read nor written over, and
// the store sells nothing until it is a ledger again.
TEST_F(StoreLedgerTest, AnythingButASmallRegularFileIsLeftAloneAndSellsNothing) {
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> make;
    const char* why;
  };
  // Opening a pipe for reading can block for as long as nobody writes to it, so the kind of file
  // has to be known before it is opened. The sparse file claims 2,147,483,648 bytes while taking
  // up next to no disk space.
  const Case cases[] = {
      {"a pipe", file_faults::makePipe, "it is a pipe"},
      {"a folder", [](const std::string& path) { return std::filesystem::create_directory(path); },
       "it is a folder"},
      {"a sparse 2 GB file",
       [](const std::string& path) { return file_faults::makeSparseFile(path, off_t{2} << 30); },
       "larger than 64 KiB"},
      {"one byte too many",
       [](const std::string& path) {
         // "series 1" and its newline are 9 bytes, and the newlines fill up to exactly 65,536. The
         // final x is the one byte too many.
         std::ofstream(path) << "series 1\n" << std::string(64 * 1024 - 9, '\n') << "x";
         return true;
       },
       "larger than 64 KiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(ledger());
    ASSERT_TRUE(c.make(ledger().string()));
    // symlink_status looks at the path itself and does not follow a link. The size is asked of
    // regular files alone, and 0 stands for "no size to compare".
    const auto status = std::filesystem::symlink_status(ledger());
    const auto size = status.type() == std::filesystem::file_type::regular
                          ? std::filesystem::file_size(ledger())
                          : 0;
    LogCapture::clear();
    listener.heard.clear();
    auto next = restarted();
    EXPECT_TRUE(logged("the ledger " + ledger().string() + " cannot be read (" + c.why +
                       "); no purchase until it can, and it is left as it is"));
    next->purchase("400apoint");
    queue.drain();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"fail 400apoint (the store's ledger "
                                                       "cannot be read (" +
                                                       std::string(c.why) + "))"});
    EXPECT_EQ(std::filesystem::symlink_status(ledger()).type(), status.type());
    if (size != 0) {
      EXPECT_EQ(std::filesystem::file_size(ledger()), size);
    }
  }
  std::filesystem::remove_all(ledger());
}

// A real store holds few unfinished purchases: the ledger keeps at most its bound, refuses
// the lines beyond it, and refuses a purchase that would pass it.
TEST_F(StoreLedgerTest, TheLedgerHoldsABoundedNumberOfOrders) {
  constexpr std::size_t kBound = 256;
  std::string text = "series 1700000000\nnext 1\n";
  // Writes 259 orders, three more than the bound. The first 256 are kept, and each of the last
  // three costs one log line, which the exact count of 3 below checks.
  for (std::size_t n = 1; n <= kBound + 3; ++n) {
    text += "unfinished TEST.1700000000." + std::to_string(n) + " com.example.fryer.400apoint\n";
  }
  std::ofstream(ledger()) << text;
  LogCapture::clear();
  auto next = restarted();
  EXPECT_EQ(next->unfinished().size(), kBound);
  EXPECT_EQ(next->unfinished().back().orderId, "TEST.1700000000." + std::to_string(kBound));
  EXPECT_EQ(LogCapture::lines().size(), 3u);
  // This would be order 257, so it is refused before any payment is taken.
  next->purchase("400apoint");
  queue.drain();
  EXPECT_EQ(listener.heard.back(), "fail 400apoint (too many unfinished purchases)");
}

// Finishing many orders at once writes the ledger once, on the next frame, and only then is
// each order told finished; finishes that cannot be written are not told.
TEST_F(StoreLedgerTest, FinishesReachTheLedgerInOneWriteAndAreToldOnceWritten) {
  std::vector<std::string> finished;
  store.setFinishedListener([&](const std::string& orderId) { finished.push_back(orderId); });
  for (int n = 0; n < 20; ++n) store.purchase("400apoint");
  queue.drain();
  ASSERT_EQ(listener.orders.size(), 20u);
  const std::string held = contentOf(ledger());

  {
    // The full disk lasts to the end of this block. The drain is inside it, so the write that the
    // finishes asked for fails.
    file_faults::FullDisk full;
    for (const std::string& order : listener.orders) store.finishPurchase(order);
    EXPECT_EQ(contentOf(ledger()), held) << "not one write per order";
    queue.drain();
  }
  EXPECT_TRUE(finished.empty()) << "told before the ledger held it";
  EXPECT_EQ(restarted()->unfinished().size(), 20u);

  store.purchase("1300apoint");
  queue.drain();
  store.finishPurchase(listener.orders.back());
  queue.drain();
  // The twenty finishes that could not be written were not forgotten: they are told together with
  // the new one, 20 + 1, without being asked for again.
  EXPECT_EQ(finished.size(), 21u);
  EXPECT_TRUE(restarted()->unfinished().empty());
}

TEST(InstalledPurchases, DefaultsToASimulatedStore) {
  setPurchases(nullptr);
  // The cast gives null for any other kind of store, so this checks the type of the installed
  // store and not merely that there is one.
  EXPECT_NE(dynamic_cast<SimulatedStore*>(&purchases()), nullptr);
}

}  // namespace
}  // namespace engine
