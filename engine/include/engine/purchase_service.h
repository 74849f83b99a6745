#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;

/// A purchase the store has been paid for.
struct Purchase {
  /// The store's own name of this one payment, never given to another.
  std::string orderId;
  /// The store's identifier of the product: the application id, ".", the product name.
  std::string productId;
};

/// Hears how a purchase ended; called on the main thread.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  /// The store keeps delivering `purchase` (now, or again at a later start) until the game
  /// calls `finishPurchase` with its order id.
  virtual void onSuccess(const Purchase& purchase) = 0;
  virtual void onFailure(const std::string& productName, const std::string& reason) = 0;
  virtual void onCanceled(const std::string& productName) = 0;
};

/// The platform's in-app purchase service. Main thread only. A listener must clear itself
/// (`setListener(nullptr)`) before it is destroyed; an answer that finds no listener is dropped
/// (a success stays with the store and comes again with `deliverUnfinished`).
///
/// Like a real store it keeps a journal: every success stays recorded until the game finishes
/// it, which the game does only once what it paid for is durably its own.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void initialize() = 0;
  /// One listener at a time; null clears it.
  virtual void setListener(PurchaseListener* listener) = 0;
  virtual PurchaseListener* listener() const = 0;
  /// Buys the product; the answer comes later through the listener.
  virtual void purchase(const std::string& productName) = 0;
  /// The game has what `orderId` paid for: the store stops delivering it.
  virtual void finishPurchase(const std::string& orderId) = 0;
  /// Told, on the main thread, of each order the store has finished for good: it is never
  /// delivered again. Null: no one is told.
  using FinishedListener = std::function<void(const std::string& orderId)>;
  virtual void setFinishedListener(FinishedListener listener) = 0;
  /// Every success not yet finished comes to the listener again, on a later frame; then
  /// `delivered`, when given, hears the ids of them all: the store's whole list of unfinished
  /// orders at the time of the call.
  using DeliveredListener = std::function<void(const std::vector<std::string>& orderIds)>;
  virtual void deliverUnfinished(DeliveredListener delivered = {}) = 0;
};

/// The installed service (a SimulatedStore until one is set).
PurchaseService& purchases();
/// Installs `service`; null installs a fresh SimulatedStore.
void setPurchases(std::unique_ptr<PurchaseService> service);

/// A test store: answers each purchase on the next frame (through MainThreadQueue) as told.
/// A purchase before `initialize()`, or of an empty name, fails. Its ledger of paid, unfinished
/// purchases lives in memory, or in a file (`keepLedgerAt`) that `initialize()` reads again, so
/// that it outlives the process as a real store's does. A purchase is paid only once the
/// ledger holds it: one the ledger cannot take fails instead. The finishes of one frame reach
/// the file in one write, on the next frame, and are told to the finished listener then.
class SimulatedStore : public PurchaseService {
 public:
  enum class Answer { Success, Fail, Cancel };
  /// The ledger's file name in the data folder, by convention.
  static constexpr const char* kLedgerFileName = "test_store_ledger.txt";

  /// Answers are delivered through `deliverTo`.
  explicit SimulatedStore(MainThreadQueue& deliverTo);
  SimulatedStore();
  ~SimulatedStore() override;

  /// Reads the ledger file again (a new process of the game), forgetting held purchases and
  /// lost finishes.
  void initialize() override;
  void setListener(PurchaseListener* listener) override;
  PurchaseListener* listener() const override;
  void purchase(const std::string& productName) override;
  void finishPurchase(const std::string& orderId) override;
  void setFinishedListener(FinishedListener listener) override;
  void deliverUnfinished(DeliveredListener delivered = {}) override;

  /// The ledger lives in `path` (replaced atomically at every change) from the next
  /// `initialize()` on.
  void keepLedgerAt(std::string path);
  bool isInitialized() const;
  /// The answer to the next purchase only; later ones succeed again.
  void setNextAnswer(Answer answer);
  /// The next purchase stays asked, neither paid nor answered, until `answerHeld()`.
  void holdNextPurchase();
  /// Answers the held purchases now (paying for them), as they were told when asked.
  void answerHeld();
  /// Until the next `initialize()`, the game's finishes are lost on their way, as when the
  /// game is killed right after it stored a purchase.
  void loseFinishes();
  /// Paid purchases the game has not finished, oldest first.
  std::vector<Purchase> unfinished() const;
  void setAppId(const std::string& appId);
  std::string appId() const;
  /// Every product name asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  struct State;
  void answer(const std::string& productName, Answer answer, std::string reason);
  void writeFinishesLater();

  std::shared_ptr<State> state_;
  std::vector<std::string> requests_;
};

}  // namespace engine
