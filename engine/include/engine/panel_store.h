#pragma once

#include "engine/geometry.h"
#include "engine/menu_item.h"
#include "engine/node_handle.h"
#include "engine/purchase_service.h"

#include <memory>
#include <string>

namespace engine {

/// A purchase service for trying purchases by hand in the desktop window: each purchase shows
/// a small panel over the screen, marked as a test store, that asks whether to buy the product
/// or cancel, and the listener hears the player's choice on the next frame, as it would hear a
/// real store (success carries the application id, ".", the product name). Nothing is paid.
/// The panel takes every touch while it is up. What was bought is kept in a ledger until the
/// game finishes it, as a real store keeps it (`keepLedgerAt`). Main thread only.
class PanelStore : public PurchaseService {
 public:
  static constexpr const char* kPanelName = "test_store_panel";
  static constexpr const char* kBuyButtonName = "test_store_buy";
  static constexpr const char* kCancelButtonName = "test_store_cancel";

  /// `fontFile`: bare name of the font of the panel's texts.
  PanelStore(std::string fontFile, std::string appId);
  ~PanelStore() override;

  void initialize() override { answers_.initialize(); }
  /// The ledger of purchases bought and not yet finished lives in `path` (see SimulatedStore).
  void keepLedgerAt(std::string path) { answers_.keepLedgerAt(std::move(path)); }
  void setListener(PurchaseListener* listener) override { answers_.setListener(listener); }
  PurchaseListener* listener() const override { return answers_.listener(); }
  /// Asks in the panel. Before `initialize()`, for an empty name, or while the panel still
  /// asks about another product, the purchase fails at once (on the next frame).
  void purchase(const std::string& productName) override;
  void finishPurchase(const std::string& orderId) override { answers_.finishPurchase(orderId); }
  void setFinishedListener(FinishedListener listener) override {
    answers_.setFinishedListener(std::move(listener));
  }
  void deliverUnfinished(DeliveredListener delivered = {}) override {
    answers_.deliverUnfinished(std::move(delivered));
  }

  /// The panel asking now, or null.
  Node* panel() const { return panel_.get(); }
  /// What the panel's buttons do: buy, or cancel, the product it asks about.
  void choose(bool buy);

 private:
  void showPanel(const std::string& productName);
  std::unique_ptr<MenuItemLabel> button(const char* text, Color3B colour, const char* name,
                                        MenuItem::Callback callback) const;

  /// Delivers the answers exactly as the simulated store does.
  SimulatedStore answers_;
  std::string fontFile_;
  std::string asking_;
  NodeHandle panel_;
};

}  // namespace engine
