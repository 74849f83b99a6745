#include "engine/purchase_service.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"

#include <utility>

namespace engine {
namespace {

std::unique_ptr<PurchaseService>& installed() {
  static std::unique_ptr<PurchaseService> service = std::make_unique<SimulatedStore>();
  return service;
}

}  // namespace

PurchaseService& purchases() { return *installed(); }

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
};

SimulatedStore::SimulatedStore(MainThreadQueue& deliverTo)
    : state_(std::make_shared<State>(deliverTo)) {}

SimulatedStore::SimulatedStore() : SimulatedStore(MainThreadQueue::instance()) {}

SimulatedStore::~SimulatedStore() = default;

void SimulatedStore::initialize() { state_->initialized = true; }

bool SimulatedStore::isInitialized() const { return state_->initialized; }

void SimulatedStore::setListener(PurchaseListener* listener) { state_->listener = listener; }

PurchaseListener* SimulatedStore::listener() const { return state_->listener; }

void SimulatedStore::setNextAnswer(Answer answer) { state_->next = answer; }

void SimulatedStore::setAppId(const std::string& appId) { state_->appId = appId; }

std::string SimulatedStore::appId() const { return state_->appId; }

void SimulatedStore::purchase(const std::string& productName) {
  requests_.push_back(productName);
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
  std::weak_ptr<State> weak = state_;
  state_->queue.post([weak, answer, productName, reason] {
    auto state = weak.lock();
    if (!state || !state->listener) return;
    switch (answer) {
      case Answer::Success:
        state->listener->onSuccess(state->appId + "." + productName);
        break;
      case Answer::Fail:
        state->listener->onFailure(productName, reason);
        break;
      case Answer::Cancel:
        state->listener->onCanceled(productName);
        break;
    }
  });
}

}  // namespace engine
