#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;

/// Hears how a purchase ended; called on the main thread.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  /// `productId` is the store's identifier: the application id, ".", the product name.
  virtual void onSuccess(const std::string& productId) = 0;
  virtual void onFailure(const std::string& productName, const std::string& reason) = 0;
  virtual void onCanceled(const std::string& productName) = 0;
};

/// The platform's in-app purchase service. Main thread only. A listener must clear itself
/// (`setListener(nullptr)`) before it is destroyed; an answer that finds no listener is dropped.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void initialize() = 0;
  /// One listener at a time; null clears it.
  virtual void setListener(PurchaseListener* listener) = 0;
  virtual PurchaseListener* listener() const = 0;
  /// Buys the product; the answer comes later through the listener.
  virtual void purchase(const std::string& productName) = 0;
};

/// The installed service (a SimulatedStore until one is set).
PurchaseService& purchases();
/// Installs `service`; null installs a fresh SimulatedStore.
void setPurchases(std::unique_ptr<PurchaseService> service);

/// A test store: answers each purchase on the next frame (through MainThreadQueue) as told.
/// A purchase before `initialize()`, or of an empty name, fails.
class SimulatedStore : public PurchaseService {
 public:
  enum class Answer { Success, Fail, Cancel };

  /// Answers are delivered through `deliverTo`.
  explicit SimulatedStore(MainThreadQueue& deliverTo);
  SimulatedStore();
  ~SimulatedStore() override;

  void initialize() override;
  void setListener(PurchaseListener* listener) override;
  PurchaseListener* listener() const override;
  void purchase(const std::string& productName) override;

  bool isInitialized() const;
  /// The answer to the next purchase only; later ones succeed again.
  void setNextAnswer(Answer answer);
  void setAppId(const std::string& appId);
  std::string appId() const;
  /// Every product name asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::vector<std::string> requests_;
};

}  // namespace engine
