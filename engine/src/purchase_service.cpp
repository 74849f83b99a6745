/*
 * Keeps the one installed purchase service and implements a simulated store that gives scripted
 * answers. A purchase is checked and may be held back; a successful one is charged to the ledger,
 * and the answer is then posted to the main-thread queue, so the listener hears of it from there
 * and not from inside the call. Finishing an order removes it from the ledger at once, while the
 * file write and the finished callback follow in a posted task. Queued tasks hold the store's
 * state only weakly.
 */
#include "engine/purchase_service.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "store_ledger.h"

#include <utility>

namespace engine {
namespace {

// Built on first use, so purchases() has a simulated store to return even when setPurchases() was
// never called.
std::unique_ptr<PurchaseService>& installed() {
  static std::unique_ptr<PurchaseService> service = std::make_unique<SimulatedStore>();
  return service;
}

}  // namespace

PurchaseService& purchases() { return *installed(); }

// The replaced service is destroyed here, so references obtained earlier from purchases() must not
// be kept. Null installs a fresh simulated store, which keeps the pointer non-null.
void setPurchases(std::unique_ptr<PurchaseService> service) {
  installed() = service ? std::move(service) : std::make_unique<SimulatedStore>();
}

/// Shared with queued answers, so an answer that arrives after the store is gone is dropped.
struct SimulatedStore::State {
  explicit State(MainThreadQueue& deliverTo) : queue(deliverTo) {}
  MainThreadQueue& queue;
  PurchaseListener* listener = nullptr;
  bool initialized = false;
  Answer next = Answer::Success;
  std::string appId = "local.test";
  StoreLedger ledger;
  bool holdNext = false;
  std::vector<std::pair<std::string, Answer>> held;
  bool losesFinishes = false;
  PurchaseService::FinishedListener finished;
  bool finishesPosted = false;
};

SimulatedStore::SimulatedStore(MainThreadQueue& deliverTo)
    : state_(std::make_shared<State>(deliverTo)) {}

SimulatedStore::SimulatedStore() : SimulatedStore(MainThreadQueue::instance()) {}

SimulatedStore::~SimulatedStore() = default;

// Drops held purchases, which have not been charged yet, and reloads the ledger; the scripted next
// answer and the listener stay.
void SimulatedStore::initialize() {
  state_->initialized = true;
  state_->held.clear();
  state_->holdNext = false;
  state_->losesFinishes = false;
  state_->ledger.load();
}

bool SimulatedStore::isInitialized() const { return state_->initialized; }

void SimulatedStore::keepLedgerAt(std::string path) { state_->ledger.keepAt(std::move(path)); }

void SimulatedStore::setListener(PurchaseListener* listener) { state_->listener = listener; }

PurchaseListener* SimulatedStore::listener() const { return state_->listener; }

void SimulatedStore::setNextAnswer(Answer answer) { state_->next = answer; }

void SimulatedStore::holdNextPurchase() { state_->holdNext = true; }

void SimulatedStore::loseFinishes() { state_->losesFinishes = true; }

std::vector<Purchase> SimulatedStore::unfinished() const { return state_->ledger.unfinished(); }

void SimulatedStore::setAppId(const std::string& appId) { state_->appId = appId; }

std::string SimulatedStore::appId() const { return state_->appId; }

void SimulatedStore::purchase(const std::string& productName) {
  requests_.push_back(productName);
  // The scripted answer is used up even if the purchase is then refused for another reason; the
  // following one defaults to success.
  Answer answer = std::exchange(state_->next, Answer::Success);
  std::string reason;
  if (!state_->initialized) {
    answer = Answer::Fail;
    reason = "store not initialized";
  } else if (productName.empty()) {
    answer = Answer::Fail;
    reason = "unknown product";
  } else if (answer == Answer::Fail) {
    reason = "purchase failed";
  }
  log("SimulatedStore", "purchase " + productName);
  // A hold is spent only on a purchase without a failure reason, so it waits through refused ones.
  // A cancellation can be held too.
  if (reason.empty() && std::exchange(state_->holdNext, false)) {
    state_->held.emplace_back(productName, answer);
    return;
  }
  this->answer(productName, answer, reason);
}

void SimulatedStore::answerHeld() {
  for (const auto& [productName, answer] : std::exchange(state_->held, {})) {
    this->answer(productName, answer, "");
  }
}

void SimulatedStore::answer(const std::string& productName, Answer answer, std::string reason) {
  std::weak_ptr<State> weak = state_;
  if (answer == Answer::Success) {
    // Paid, and in the ledger, before the game hears of it: an answer lost on its way comes
    // again with the unfinished ones. A payment the ledger cannot hold is not taken.
    if (auto paid = state_->ledger.charge(state_->appId + "." + productName, reason)) {
      state_->queue.post([weak, paid = *paid] {
        auto state = weak.lock();
        // The listener is looked up when the task runs, so whichever is set by then gets the
        // answer.
        if (state && state->listener) state->listener->onSuccess(paid);
      });
      return;
    }
    log("SimulatedStore", "purchase " + productName + " refused: " + reason);
    answer = Answer::Fail;
  }
  state_->queue.post([weak, answer, productName, reason] {
    auto state = weak.lock();
    if (!state || !state->listener) return;
    if (answer == Answer::Fail) {
      state->listener->onFailure(productName, reason);
    } else {
      state->listener->onCanceled(productName);
    }
  });
}

void SimulatedStore::finishPurchase(const std::string& orderId) {
  // The order stays unfinished in the ledger, so deliverUnfinished() reports it again.
  if (state_->losesFinishes) {
    log("SimulatedStore", "finish of " + orderId + " lost");
    return;
  }
  if (!state_->ledger.finish(orderId)) {
    log("SimulatedStore", "no unfinished order " + orderId);
    return;
  }
  writeFinishesLater();
}

// However many orders are finished in a frame, the ledger is written once, on the next.
void SimulatedStore::writeFinishesLater() {
  // The old flag comes back from the exchange: the first finish posts the task, later ones see
  // true and rely on it.
  if (std::exchange(state_->finishesPosted, true)) return;
  std::weak_ptr<State> weak = state_;
  state_->queue.post([weak] {
    auto state = weak.lock();
    if (!state) return;
    // Cleared before the callbacks, so a finish made inside one posts a new write.
    state->finishesPosted = false;
    for (const std::string& orderId : state->ledger.writeFinishes()) {
      if (state->finished) state->finished(orderId);
    }
  });
}

void SimulatedStore::setFinishedListener(FinishedListener listener) {
  state_->finished = std::move(listener);
}

void SimulatedStore::deliverUnfinished(DeliveredListener delivered) {
  std::weak_ptr<State> weak = state_;
  std::vector<std::string> ids;
  for (const Purchase& purchase : state_->ledger.unfinished()) {
    ids.push_back(purchase.orderId);
    state_->queue.post([weak, purchase] {
      auto state = weak.lock();
      if (state && state->listener) state->listener->onSuccess(purchase);
    });
  }
  if (!delivered) return;
  // Posted after the purchases, and called with an empty list when nothing is unfinished.
  state_->queue.post([weak, delivered = std::move(delivered), ids = std::move(ids)] {
    if (weak.lock()) delivered(ids);
  });
}

}  // namespace engine
