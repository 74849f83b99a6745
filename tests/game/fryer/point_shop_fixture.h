#pragma once

#include "dialogs/alert_dialog.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "fryer_play_fixture.h"
#include "shop/application_id.h"
#include "shop/pack_purchases.h"
#include "shop/point_shop.h"
#include "shop/purchase_credits.h"

#include <gtest/gtest.h>

#include <string>

// The point shop opened by its button over the fryer screen, with the test store answering
// one frame after each purchase.
class PointShopTest : public FryerPlayTest {
 protected:
  static constexpr engine::Vec2 kShopButton{598, 694};

  PointShop& openShop(Main& fryer) {
    tap(kShopButton);
    PointShop* shop = PointShop::findOn(fryer);
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  void tapNode(const engine::Node& node) {
    tap(node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2}));
  }
  void tapOn(PointShop& shop, const std::string& name) {
    engine::Node* node = shop.findByName(name);
    ASSERT_NE(node, nullptr) << name;
    tapNode(*node);
  }
  // A tap on the pack's button, then the frame that brings the store's answer.
  void buy(PointShop& shop, int pack) {
    tapOn(shop, PointShop::packButtonName(pack));
    frame();
  }
  // A video result from a thread of the host's own, then the frame that hands it over.
  void report(int code, int amount) {
    host().deliverVideoResult(code, amount);
    for (int i = 0; i < 200 && engine::MainThreadQueue::instance().pending() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    frame();
  }

  static std::string productId(const char* name) {
    return std::string(kApplicationId) + "." + name;
  }
  // The order last credited, as the store would deliver it again.
  static engine::Purchase lastCredited(const char* product) {
    std::string orders = store().getString(StoreKey::kCreditedOrders, "");
    if (!orders.empty()) orders.pop_back();
    return {orders.substr(orders.rfind('\n') + 1), productId(product)};
  }
  // A success the test store never gave: an order of its own.
  static engine::Purchase paid(const std::string& product) {
    static int orders = 0;
    return {"elsewhere." + std::to_string(++orders), product};
  }
  static int balance() { return store().getInt(StoreKey::kAPoint, -1); }
  static int history() { return store().getInt(StoreKey::kAHistory, -1); }
  static int wallpaper(int index) {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus,
                                    Utils::kWallpaperCount)[std::size_t(index)];
  }
  static void boughtBefore() { store().setInt(StoreKey::kFirstBuyInShop, 1); }
  static AlertDialog* dialogOn(const engine::Node& host, const char* tag) {
    return AlertDialog::find(host, tag);
  }
};
