#include "fryer/fryer_positions.h"
#include "fryer/item.h"
#include "point_shop_fixture.h"
#include "shop/point_packs.h"
#include "state/int_array_bytes.h"
#include "state/running_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The packs as sold, written out here rather than read from the table under test.
struct SoldPack {
  int apoint;
  const char* priceLabel;
};
constexpr SoldPack kSoldPacks[] = {
    {400, "400 A-POINT            120円"},    {1'300, "1,300 A-POINT          360円"},
    {2'300, "2,300 A-POINT          600円"},  {4'800, "4,800 A-POINT        1,200円"},
    {10'000, "10,000 A-POINT       2,200円"},
};

TEST_F(PointShopTest, OpensOverTheFryerWithItsPacksAndBalance) {
  store().setInt(StoreKey::kAPoint, 1234567);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  EXPECT_EQ(effectsPlayed("a_ira2.wav"), 1);
  EXPECT_EQ(shop.tag(), PointShop::kTag);
  EXPECT_EQ(shop.localZOrder(), PointShop::kZOrder);
  EXPECT_EQ(engine::purchases().listener(), &shop);
  EXPECT_EQ(shop.apointLabel().string(), "1,234,567");
  EXPECT_FALSE(shop.videoButton().isVisible());
  for (int pack = 0; pack < 5; ++pack) {
    auto* price = dynamic_cast<engine::Label*>(shop.findByName(PointShop::priceLabelName(pack)));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->string(), kSoldPacks[pack].priceLabel);
  }
}

TEST_F(PointShopTest, EveryPackCreditsItsOwnAmount) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 0);
  // The balance wallpapers are had, so no notice of the fryer's chain covers the shop.
  Utils::unlockWallpaper(7);
  Utils::unlockWallpaper(10);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  int expected = 0;
  for (int pack = 0; pack < 5; ++pack) {
    SCOPED_TRACE("pack " + std::to_string(pack));
    buy(shop, pack);
    expected += kSoldPacks[pack].apoint;
    EXPECT_EQ(balance(), expected);
  }
  EXPECT_EQ(expected, 18'800);
}

// What the balance lets the player buy: a pack only while the balance stays below the limit
// with it, the cap notice otherwise. A bought pack is credited at once after the first purchase.
TEST_F(PointShopTest, TheCapNoticeStandsInForPacksThatWouldReachTheLimit) {
  struct Case {
    std::optional<int> balance;
    int pack;
    bool buys;
  };
  const Case cases[] = {
      {std::nullopt, 4, true}, {9'999'599, 0, true},  {9'999'599, 4, false},
      {9'999'600, 0, false},   {9'989'999, 4, true},  {9'990'000, 4, false},
      {9'998'699, 1, true},    {9'998'700, 1, false}, {9'995'200, 3, false},
  };
  boughtBefore();
  // The balance wallpapers are had, so no notice of the fryer's chain covers the shop button.
  Utils::unlockWallpaper(7);
  Utils::unlockWallpaper(10);
  Main& fryer = openFryer();
  for (const Case& c : cases) {
    SCOPED_TRACE("balance " + (c.balance ? std::to_string(*c.balance) : "unset") + ", pack " +
                 std::to_string(c.pack));
    if (c.balance) {
      store().setInt(StoreKey::kAPoint, *c.balance);
    } else {
      store().remove(StoreKey::kAPoint);
    }
    PointShop& shop = openShop(fryer);
    const std::size_t asked = purchases_->requests().size();
    buy(shop, c.pack);
    const PointPack& pack = kPointPacks[std::size_t(c.pack)];
    EXPECT_EQ(purchases_->requests().size(), asked + (c.buys ? 1 : 0));
    AlertDialog* cap = dialogOn(shop, PointShop::kCapDialogTag);
    ASSERT_EQ(cap != nullptr, !c.buys);
    if (c.buys) {
      EXPECT_EQ(purchases_->requests().back(), iapProductName(pack.type));
      EXPECT_EQ(balance(), c.balance.value_or(0) + kSoldPacks[c.pack].apoint);
    } else {
      EXPECT_EQ(cap->title(), "A-POINTの上限");
      EXPECT_EQ(cap->body(), "A-POINTが上限値に達している\nため購入することができません。");
      tapNode(*cap->button(0));
      EXPECT_EQ(dialogOn(shop, PointShop::kCapDialogTag), nullptr);
      EXPECT_EQ(balance(), *c.balance);
    }
    shop.menuCloseCallback();
    frame();
  }
}

// The gift comes with the first pack, in the same commit; the player sees its notice first and
// what the pack brings (the counters, the chain's notices) once it is closed.
TEST_F(PointShopTest, TheFirstPackIsStoredAtOnceAndItsNoticeComesBeforeWhatItBrings) {
  store().setInt(StoreKey::kAPoint, 7'000);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  buy(shop, 1);
  AlertDialog* gift = dialogOn(shop, PointShop::kGiftDialogTag);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->title(), "壁紙プレゼント！");
  EXPECT_EQ(gift->body(),
            "課金をしていただいたので、\n壁紙をプレゼントさせていただきます！\n"
            "タイトル画面”壁紙”で御確認ください。");
  EXPECT_EQ(effectsPlayed("wpaper.mp3"), 1);
  EXPECT_EQ(store().getInt(StoreKey::kFirstBuyInShop, 0), 1);
  EXPECT_EQ(balance(), 8'300);
  EXPECT_EQ(wallpaper(PackPurchases::kFirstPurchaseWallpaper), 1);
  EXPECT_TRUE(purchases_->unfinished().empty());
  // The chain has not walked: the balance wallpaper's notice and the new balance wait.
  EXPECT_EQ(dialogOn(fryer, "showDialogUnlockWallpaperAfterReach7777Apoint"), nullptr);
  EXPECT_EQ(shop.apointLabel().string(), "7,000");

  // The gift's veil takes the touches: the close button under it does nothing.
  tapOn(shop, PointShop::kCloseButtonName);
  ASSERT_EQ(PointShop::findOn(fryer), &shop);

  tapNode(*gift->button(0));
  EXPECT_EQ(dialogOn(shop, PointShop::kGiftDialogTag), nullptr);
  EXPECT_EQ(effectsPlayed("click.wav"), 2);
  EXPECT_EQ(balance(), 8'300);
  EXPECT_EQ(shop.apointLabel().string(), "8,300");
  AlertDialog* walked = dialogOn(fryer, "showDialogUnlockWallpaperAfterReach7777Apoint");
  ASSERT_NE(walked, nullptr);
  tapNode(*walked->button(0));

  buy(shop, 0);
  EXPECT_EQ(dialogOn(shop, PointShop::kGiftDialogTag), nullptr);
  EXPECT_EQ(balance(), 8'700);
  EXPECT_EQ(shop.apointLabel().string(), "8,700");
  EXPECT_EQ(effectsPlayed("wpaper.mp3"), 2);
}

TEST_F(PointShopTest, BoughtApointNeverRaiseTheLevel) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 0);
  store().setInt(StoreKey::kAHistory, 99);
  const int level = Utils::getLevelFromPoint(99);
  ASSERT_LT(level, Utils::getLevelFromPoint(99 + 10'000));
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  buy(shop, 4);
  EXPECT_EQ(balance(), 10'000);
  EXPECT_EQ(history(), 99);
  EXPECT_EQ(Utils::getLevel(), level);
  EXPECT_EQ(dialogOn(fryer, "dialog_levelup"), nullptr);
  // The balance crossed 7,776: the fryer's chain goes on with its wallpaper notice, over the shop.
  AlertDialog* notice = dialogOn(fryer, "showDialogUnlockWallpaperAfterReach7777Apoint");
  ASSERT_NE(notice, nullptr);
  EXPECT_GT(notice->localZOrder(), shop.localZOrder());
}

TEST_F(PointShopTest, TheVideoFromTheShopPaysThroughTheFryerBelowIt) {
  store().setInt(StoreKey::kAPoint, 100);
  store().setInt(StoreKey::kAHistory, 90);
  store().setFloat(StoreKey::kVolume, 0.4f);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  ASSERT_FALSE(shop.videoButton().isVisible());

  report(0, 50);
  EXPECT_TRUE(shop.videoButton().isVisible());
  host().recordCalls();
  tapNode(shop.videoButton());
  EXPECT_EQ(bridgeCalls("setVideo"), std::vector<std::string>{"setVideo 2"});
  EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.0f);
  EXPECT_EQ(effectsPlayed("click.wav"), 1);

  report(1, 50);
  EXPECT_FALSE(shop.videoButton().isVisible());
  EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.4f);
  AlertDialog* thanks = dialogOn(fryer, "video_dialog");
  ASSERT_NE(thanks, nullptr);
  tapNode(*thanks->button(0));
  EXPECT_EQ(balance(), 150);
  EXPECT_EQ(history(), 90);
  EXPECT_EQ(shop.apointLabel().string(), "150");

  // A shop opened while a video is ready shows its button from the start.
  report(0, 50);
  shop.menuCloseCallback();
  frame();
  EXPECT_TRUE(openShop(fryer).videoButton().isVisible());
}

TEST_F(PointShopTest, NothingUnderTheShopHearsATouch) {
  Main& fryer = openFryer();
  fryer.onSelectItem(0);
  PointShop& shop = openShop(fryer);
  tap(kFryerSlotPositions[10]);  // under the hidden video button
  drag(kFryerSlotPositions[11], kFryerSlotPositions[14]);
  tap({598, 306});  // the fryer's item button
  EXPECT_TRUE(fryer.characters().empty());
  EXPECT_EQ(fryer.itemScreen().getChildByName(Item::kHiddenLayerName), nullptr);

  tapOn(shop, PointShop::kCloseButtonName);
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);
  EXPECT_EQ(PointShop::findOn(fryer), nullptr);
  EXPECT_EQ(engine::purchases().listener(), &PurchaseCredits::instance());
  tap(kFryerSlotPositions[10]);
  EXPECT_EQ(fryer.characters().size(), 1u);
}

TEST_F(PointShopTest, TheNoticeButtonOpensThePurchaseNoticePage) {
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  tapOn(shop, PointShop::kNoticeButtonName);
  EXPECT_EQ(effectsPlayed("click.wav"), 1);
  ASSERT_EQ(device_->urls().size(), 1u);
  EXPECT_EQ(device_->urls()[0], running_settings::get().purchaseNoticePageUrl());
  EXPECT_TRUE(device_->urls()[0].ends_with("/apps/frydle_tokutei_a.html"));
}

TEST_F(PointShopTest, FailedAndCancelledPurchasesChangeNothing) {
  store().setInt(StoreKey::kAPoint, 100);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  for (auto answer :
       {engine::SimulatedStore::Answer::Fail, engine::SimulatedStore::Answer::Cancel}) {
    purchases_->setNextAnswer(answer);
    buy(shop, 2);
  }
  EXPECT_EQ(purchases_->requests().size(), 2u);
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(store().getInt(StoreKey::kFirstBuyInShop, 0), 0);
  EXPECT_EQ(shop.findByName(PointShop::kGiftDialogTag), nullptr);
  EXPECT_TRUE(purchases_->unfinished().empty());
}

// --- Purchases are never lost and never paid twice. ------------------------------------------

TEST_F(PointShopTest, AnAnswerAfterTheShopClosedIsCreditedOnce) {
  for (bool boughtBefore : {true, false}) {
    SCOPED_TRACE(boughtBefore ? "a later purchase" : "the first purchase");
    store().setInt(StoreKey::kFirstBuyInShop, boughtBefore ? 1 : 0);
    store().setInt(StoreKey::kAPoint, 100);
    store().remove(StoreKey::kWallpapersStatus);
    Utils::initWallpapersStatus();
    Main& fryer = openFryer();
    PointShop& shop = openShop(fryer);
    purchases_->loseFinishes();
    shop.menuBuy(0);
    shop.menuCloseCallback();
    frames(3);
    EXPECT_EQ(PointShop::findOn(fryer), nullptr);
    EXPECT_EQ(balance(), 500);
    EXPECT_EQ(store().getInt(StoreKey::kFirstBuyInShop, 0), 1);
    // With no shop left for the gift's notice, the wallpaper still comes with the first pack.
    EXPECT_EQ(wallpaper(PackPurchases::kFirstPurchaseWallpaper), boughtBefore ? 0 : 1);
    EXPECT_EQ(engine::purchases().listener(), &PurchaseCredits::instance());
    // The store repeats itself: nothing more.
    purchases_->deliverUnfinished();
    frames(2);
    EXPECT_EQ(balance(), 500);
    EXPECT_TRUE(logged("was credited before"));
  }
}

TEST_F(PointShopTest, AnAnswerHeardByTheItemPanelIsStillCredited) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 100);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  shop.menuBuy(1);
  shop.menuCloseCallback();
  fryer.itemScreen().moveIn();
  ASSERT_EQ(engine::purchases().listener(), &fryer.itemScreen());
  frames(3);
  EXPECT_EQ(balance(), 1400);
  fryer.itemScreen().onSuccess(lastCredited("1300apoint"));
  EXPECT_EQ(balance(), 1400);
}

TEST_F(PointShopTest, AnAnswerAfterTheScreenWentGoesStraightToTheBalance) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 9'997'500);
  store().setInt(StoreKey::kAHistory, 0);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  shop.menuBuy(0);
  shop.menuBuy(2);
  fryer.removeFromParent();
  frames(3);
  EXPECT_EQ(fryerOrNull(), nullptr);
  // Both could be bought, but once the 400 are in, 2,300 more would reach the limit: not paid
  // now, and not lost either: the order stays with the store.
  EXPECT_EQ(balance(), 9'997'900);
  EXPECT_EQ(history(), 0);
  EXPECT_TRUE(logged("2300 A-POINT bought would pass the limit"));
  EXPECT_EQ(purchases_->unfinished().size(), 1u);
  EXPECT_EQ(engine::purchases().listener(), &PurchaseCredits::instance());
}

// The balance rose while the store was answering: the pack is held with the store and the
// owner's limit notice says why, rather than the paid A-POINT being refused away. The limit is
// "10,000,000 or more".
TEST_F(PointShopTest, APackThatArrivesPastTheLimitIsHeldWithTheStore) {
  struct Case {
    int balanceOnArrival;
    bool held;
  };
  const Case cases[] = {{9'998'000, true}, {9'997'700, true}, {9'997'699, false}};
  boughtBefore();
  Utils::unlockWallpaper(7);
  Utils::unlockWallpaper(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balanceOnArrival);
    store().setInt(StoreKey::kAPoint, 9'990'000);
    Main& fryer = openFryer();
    PointShop& shop = openShop(fryer);
    purchases_->holdNextPurchase();
    shop.menuBuy(2);
    store().setInt(StoreKey::kAPoint, c.balanceOnArrival);
    purchases_->answerHeld();
    frame();
    EXPECT_EQ(dialogOn(shop, PointShop::kCapDialogTag), nullptr);
    AlertDialog* limit = dialogOn(fryer, "dialog_ExceedLimitKissPoint");
    if (!c.held) {
      EXPECT_EQ(limit, nullptr);
      EXPECT_EQ(balance(), 9'999'999);
      EXPECT_TRUE(purchases_->unfinished().empty());
      continue;
    }
    EXPECT_EQ(balance(), c.balanceOnArrival);
    EXPECT_EQ(purchases_->unfinished().size(), 1u);
    ASSERT_NE(limit, nullptr);
    EXPECT_GT(limit->localZOrder(), shop.localZOrder());
    EXPECT_EQ(limit->title(), "A-POINTの上限");
    EXPECT_EQ(limit->body(), "A-POINTが上限値に達しているた\nめ購入することができません。");
    tapNode(*limit->button(0));
    EXPECT_EQ(dialogOn(fryer, "dialog_ExceedLimitKissPoint"), nullptr);
    EXPECT_EQ(balance(), c.balanceOnArrival);

    // Once the balance has room, the store's next delivery pays it, once.
    store().setInt(StoreKey::kAPoint, 100);
    purchases_->deliverUnfinished();
    frame();
    EXPECT_EQ(balance(), 2400);
    EXPECT_TRUE(purchases_->unfinished().empty());
  }
}

// A crash, or the screen going, with the gift's notice still open loses nothing and pays
// nothing twice: all was stored with the purchase.
TEST_F(PointShopTest, AGiftNoticeLeftOpenLosesNothing) {
  store().setInt(StoreKey::kAPoint, 100);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  buy(shop, 3);
  ASSERT_NE(dialogOn(shop, PointShop::kGiftDialogTag), nullptr);
  engine::KvStore crashed;
  ASSERT_TRUE(crashed.open(store().path()));
  EXPECT_EQ(crashed.getInt(StoreKey::kAPoint, 0), 4900);
  EXPECT_EQ(crashed.getInt(StoreKey::kFirstBuyInShop, 0), 1);
  const auto wallpapers =
      decodeIntArray(crashed.getBytes(StoreKey::kWallpapersStatus).value_or(std::vector<uint8_t>{}),
                     Utils::kWallpaperCount);
  ASSERT_TRUE(wallpapers.has_value());
  EXPECT_EQ((*wallpapers)[PackPurchases::kFirstPurchaseWallpaper], 1);
  crashed.close();

  fryer.removeFromParent();
  frames(2);
  EXPECT_EQ(balance(), 4900);
  EXPECT_EQ(wallpaper(PackPurchases::kFirstPurchaseWallpaper), 1);
}

// The credit and its order id are written in one commit before the store hears that the order
// is done; while the store cannot be written, the order stays with the store.
TEST_F(PointShopTest, AnOrderIsFinishedOnlyOnceItsCreditIsWritten) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 100);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  tapOn(shop, PointShop::packButtonName(1));
  const std::string file = store().path();
  store().close();
  frame();
  EXPECT_EQ(balance(), 1400);
  EXPECT_EQ(purchases_->unfinished().size(), 1u);
  EXPECT_TRUE(logged("left unfinished: store not written"));

  ASSERT_TRUE(store().open(file));
  ASSERT_EQ(balance(), 100) << "the crash lost the credit";
  purchases_->deliverUnfinished();
  frame();
  EXPECT_EQ(balance(), 1400);
  EXPECT_TRUE(purchases_->unfinished().empty());
  engine::KvStore written;
  ASSERT_TRUE(written.open(file));
  EXPECT_EQ(written.getInt(StoreKey::kAPoint, 0), 1400);
  EXPECT_TRUE(PurchaseCredits::wasCredited(lastCredited("1300apoint").orderId));
}

TEST_F(PointShopTest, RepeatedAndUnknownAnswersPayNothing) {
  boughtBefore();
  store().setInt(StoreKey::kAPoint, 100);
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  buy(shop, 0);
  ASSERT_EQ(balance(), 500);

  shop.onSuccess(lastCredited("400apoint"));
  EXPECT_TRUE(logged("was credited before"));
  for (const std::string& other :
       {std::string("other.app.400apoint"), productId("400apoint") + "x", std::string("")}) {
    engine::LogCapture::clear();
    shop.onSuccess(paid(other));
    EXPECT_TRUE(logged("is no product of the game")) << other;
  }
  EXPECT_EQ(balance(), 500);
  EXPECT_EQ(AlertDialog::find(fryer, "dialog_ExceedLimitKissPoint"), nullptr);
}

// An order is known by its whole id: with TEST.7.1 credited, TEST.7.12 is an order of its own
// and is paid; only the very id is paid once.
TEST_F(PointShopTest, AnOrderIsKnownByItsWholeId) {
  struct Case {
    const char* credited;
    const char* arriving;
    bool pays;
  };
  const Case cases[] = {
      {"TEST.7.1\n", "TEST.7.12", true}, {"TEST.7.12\n", "TEST.7.1", true},
      {"XTEST.7.1\n", "TEST.7.1", true}, {"TEST.7.3\nTEST.7.1\nTEST.7.5\n", "TEST.7.1", false},
      {"TEST.7.1\n", "TEST.7.1", false},
  };
  boughtBefore();
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arriving) + " after " + c.credited);
    store().setInt(StoreKey::kAPoint, 100);
    store().setString(StoreKey::kCreditedOrders, c.credited);
    shop.onSuccess({c.arriving, productId("400apoint")});
    EXPECT_EQ(balance(), c.pays ? 500 : 100);
  }
}

TEST_F(PointShopTest, TheShopBuysOnlyItsPacks) {
  Main& fryer = openFryer();
  PointShop& shop = openShop(fryer);
  for (IAPType other : {IAPType::Speedup2x, IAPType::Speedup5x, static_cast<IAPType>(7),
                        static_cast<IAPType>(-1)}) {
    shop.purchase(other);
  }
  EXPECT_TRUE(purchases_->requests().empty());
  shop.purchase(IAPType::Apoint2300);
  EXPECT_EQ(purchases_->requests(), std::vector<std::string>{"2300apoint"});
}

}  // namespace
