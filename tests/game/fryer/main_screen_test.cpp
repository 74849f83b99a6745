/*
 * Plays the fryer screen through its touches and public methods and checks what ends up in the
 * store, on the labels, in the recorded sounds and in the calls to the host. Most tests write
 * slots or balances first, open the screen, act, and compare. Together they cover putting seeds,
 * harvesting, restoring slots, fetching the time, notices, videos and the layout of the counters.
 * Tests about an unanswered or failed time fetch start the scene themselves, because openFryer()
 * expects the fetch to succeed.
 */
#include "dialogs/alert_dialog.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "fryer/fryer_counters.h"
#include "fryer/fryer_positions.h"
#include "fryer/item.h"
#include "fryer/seed_prices.h"
#include "fryer_play_fixture.h"
#include "native/delegate_slot.h"
#include "rules/growth_timing.h"
#include "screen_kit/apoint_text.h"
#include "state/game_manager.h"
#include "state/int_array_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainScreenTest : public FryerPlayTest {
 protected:
  static engine::Vec2 slotAt(int slot) { return kFryerSlotPositions[std::size_t(slot)]; }
  // Asks the slot records, not the characters on the screen, so it tells what a later rebuild
  // would find.
  static bool occupied(int slot) { return Utils::getFryerSlots()[std::size_t(slot)].occupied; }
  static std::string apointLabel(Main& fryer) {
    auto* label = dynamic_cast<engine::Label*>(fryer.getChildByTag(101));
    // A missing label gives an empty text, so the comparison fails instead of the test crashing.
    return label != nullptr ? label->string() : "";
  }
};

TEST_F(MainScreenTest, SeedPricesAtTheirBoundaries) {
  struct Case {
    int choice;
    int balance;
    bool put;
    int after;
  };
  // The order matters, since all cases share one screen. Choice -1 stands first because it makes
  // no selection, and only at the start is nothing chosen yet. Each price is tried one point short
  // and exactly met: 21 and 22, 54 and 55.
  const Case cases[] = {{-1, 100, false, 100},      {0, 0, true, 0},    {1, 21, false, 21},
                        {1, 22, true, 0},           {2, 54, false, 54}, {2, 55, true, 0},
                        {2, 1234567, true, 1234512}};
  Main& fryer = openFryer();
  int slot = 0;
  int puts = 0;
  for (const Case& c : cases) {
    store().setInt(StoreKey::kAPoint, c.balance);
    if (c.choice >= 0) fryer.onSelectItem(c.choice);
    fryer.tapOnPosition(slot);
    EXPECT_EQ(occupied(slot), c.put) << "choice " << c.choice << " balance " << c.balance;
    // The default of -1 keeps a missing balance from passing as the expected 0.
    EXPECT_EQ(store().getInt(StoreKey::kAPoint, -1), c.after);
    if (c.put) {
      EXPECT_EQ(apointLabel(fryer), apoint_text::withThousandsSeparators(c.after));
      EXPECT_EQ(fryer.characters().back()->seedType(), seedOfferFor(c.choice)->seed);
      ++puts;
      // The slot moves on only after a put, as a refused seed leaves it empty for the next case.
      ++slot;
    }
  }
  EXPECT_EQ(effectsPlayed("in.wav"), puts);
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond3(), puts);
  // The choice outlasts a put, so the same seed can go into several slots.
  EXPECT_EQ(fryer.selectedSeed(), 2);
  EXPECT_EQ(apointLabel(fryer), "1,234,512");
}

TEST_F(MainScreenTest, AnOccupiedSlotNeverTakesASeed) {
  // After 100 s of 1650 the character is still growing, so the touches below cannot harvest it and
  // free the slot. The balance of 500 would cover the seed, so a refusal is not for lack of
  // points.
  storeSlot(3, 5, kStart - 100, 1650);
  Main& fryer = openFryer();
  store().setInt(StoreKey::kAPoint, 500);
  fryer.onSelectItem(2);
  fryer.tapOnPosition(3);
  drag(slotAt(3), slotAt(3) + engine::Vec2{10, 10});
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 500);
  EXPECT_EQ(Utils::getFryerSlots()[3].character, 5);
  EXPECT_EQ(effectsPlayed("in.wav"), 0);
}

TEST_F(MainScreenTest, OfflinePutChargesNothingAndLeavesForTheErrorScreen) {
  Main& fryer = openFryer();
  store().setInt(StoreKey::kAPoint, 100);
  fryer.onSelectItem(1);
  // The connection goes away only after the screen is open, because opening needs an answer from
  // the time server.
  host().setNetworkOverride(false);
  tap(slotAt(0));
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 100);
  EXPECT_FALSE(occupied(0));
  EXPECT_EQ(effectsPlayed("in.wav"), 0);
  EXPECT_EQ(native_plugin::registeredDelegate(), nullptr);
  EXPECT_EQ(runningScreen(), "ConnectErrorScene");
}

// A swipe fills every empty slot it passes with the chosen seed, at no cost for the normal one.
TEST_F(MainScreenTest, ASwipeAcrossFiveEmptySlotsPutsFiveSeeds) {
  Main& fryer = openFryer();
  fryer.onSelectItem(0);
  // Begins 30 before slot 0 and ends 30 after slot 4, so the finger passes over the outer slots
  // instead of starting or stopping on them. The 40 steps keep the points close enough that no
  // slot is jumped over.
  drag(slotAt(0) - engine::Vec2{30, 0}, slotAt(4) + engine::Vec2{30, 0}, 40);
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(occupied(slot)) << slot;
  EXPECT_FALSE(occupied(5));
  EXPECT_EQ(effectsPlayed("in.wav"), 5);
  EXPECT_EQ(fryer.characters().size(), 5u);
}

// After the first harvest of a touch no seed is put, and the choice is gone.
TEST_F(MainScreenTest, ASwipeThatHarvestsPutsNoSeedAfterwards) {
  // 2000 s into a growth of 1500 s the character is ready, so this drag begins with a harvest
  // although a seed is chosen.
  storeSlot(5, 1, kStart - 2000, 1500);
  Main& fryer = openFryer();
  fryer.onSelectItem(0);
  drag(slotAt(5), slotAt(7), 30);
  EXPECT_FALSE(occupied(5));
  EXPECT_FALSE(occupied(6));
  EXPECT_FALSE(occupied(7));
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 1);
  EXPECT_EQ(fryer.selectedSeed(), -1);
  // A new touch puts nothing either, as the harvest reset the choice to -1.
  drag(slotAt(6), slotAt(7));
  EXPECT_FALSE(occupied(6));
}

TEST_F(MainScreenTest, ARebuildRestoresTheSameSlotsByteForByte) {
  Main& first = openFryer();
  // The three seeds cost 0 + 22 + 55 = 77, so 200 is enough for all of them.
  store().setInt(StoreKey::kAPoint, 200);
  for (int choice = 0; choice < 3; ++choice) {
    first.onSelectItem(choice);
    first.tapOnPosition(choice * 6);
  }
  const std::vector<uint8_t> before = slotBytes();
  ASSERT_EQ(before.size(), 420u);
  std::vector<int> numbers;
  // The numbers are copied now, because the second openFryer() replaces the first screen and its
  // characters.
  for (Character* ch : first.characters()) numbers.push_back(ch->character());

  // No frames run during the jump, so the new screen has to work out each stage from the stored
  // start. A duration of 1650, for example, gives 600 × 9 / 1650 = 3.27 and so stage 4.
  advanceClock(600);
  Main& second = openFryer();
  EXPECT_EQ(slotBytes(), before);
  ASSERT_EQ(second.characters().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    Character& ch = *second.characters()[std::size_t(i)];
    EXPECT_EQ(ch.slotIndex(), i * 6);
    EXPECT_EQ(ch.character(), numbers[std::size_t(i)]);
    EXPECT_EQ(ch.position(), slotAt(i * 6));
    EXPECT_EQ(ch.stage(), growth_timing::stepAt(600, ch.duration()));
  }
}

TEST_F(MainScreenTest, ARecordWithAWrongSlotIndexIsRestoredWhereItIsStored) {
  // The record claims slot 0 but is stored under 9; the place of storage decides, both for the
  // index and for the position.
  SlotInfo record(0, 7, double(kStart - 10), 1500, true, SEEDTYPE::Cool);
  record.kind = 3;
  Utils::setFryerSlot(9, record);
  Main& fryer = openFryer();
  ASSERT_EQ(fryer.characters().size(), 1u);
  EXPECT_EQ(fryer.characters()[0]->slotIndex(), 9);
  EXPECT_EQ(fryer.characters()[0]->position(), slotAt(9));
}

TEST_F(MainScreenTest, TouchesUnderTheWaitingOverlayNeverReachTheFryer) {
  server_->hangPath("/gettime");
  // Lets frame() return while this one request hangs; otherwise each frame would wait out its 5
  // seconds.
  heldRequests_ = 1;
  director().runWithScene(Main::createScene());
  frames(3);
  Main* fryer = fryerOrNull();
  ASSERT_NE(fryer, nullptr);
  ASSERT_TRUE(isWaitingForTime());
  fryer->onSelectItem(0);
  tap(slotAt(0));
  drag(slotAt(1), slotAt(3));
  // The same spot plays click2.wav and leads to the title screen when no overlay is up, so silence
  // here shows that the touch was held back.
  tap({598, 860});
  EXPECT_FALSE(occupied(0));
  EXPECT_FALSE(occupied(2));
  EXPECT_EQ(effectsPlayed("click2.wav"), 0);
  EXPECT_EQ(runningScreen(), "Main");

  // Coming back from the background while still waiting asks no second time.
  bringToForeground();
  EXPECT_EQ(server_->requestCount("/gettime"), 1);
  server_->okPath("/gettime");
  // From here on frames wait for all requests again.
  heldRequests_ = 0;
}

TEST_F(MainScreenTest, ReturningFromTheBackgroundFetchesTheTimeAndRebuilds) {
  storeSlot(2, 5, kStart, 1650);
  Main& fryer = openFryer();
  ASSERT_EQ(fryer.characters().size(), 1u);
  Character* before = fryer.characters()[0];
  EXPECT_EQ(before->stage(), -1);
  sendToBackground();
  // Stands for the time spent in the background, with no frames run meanwhile.
  advanceClock(1000);
  host().recordCalls();
  bringToForeground();
  frames(3);
  EXPECT_EQ(server_->requestCount("/gettime"), 2);
  EXPECT_TRUE(logged("======unschedule update boostime after becoming foreground"));
  EXPECT_FALSE(isWaitingForTime());
  // The characters are read again through the fryer and not through `before`, which may no longer
  // point to one after the rebuild.
  ASSERT_EQ(fryer.characters().size(), 1u);
  // 1000 × 9 / 1650 = 5.45, rounded up to 6.
  EXPECT_EQ(fryer.characters()[0]->stage(), 6);
  EXPECT_FALSE(bridgeCalls("clearAllNotification").empty());
  // One notification is due when growth ends: the stored start plus the duration, not the time of
  // the return plus the duration.
  EXPECT_EQ(bridgeCalls("registerNotification"),
            std::vector<std::string>{"registerNotification " + std::to_string(kStart + 1650)});
}

TEST_F(MainScreenTest, AFailedTimeFetchLeavesForTheErrorScreen) {
  server_->failPath("/gettime");
  director().runWithScene(Main::createScene());
  frames(3);
  EXPECT_EQ(runningScreen(), "ConnectErrorScene");
  EXPECT_EQ(native_plugin::registeredDelegate(), nullptr);
  std::vector<std::string> ads = bridgeCalls("setAd");
  // Has to stop the test on failure, since the index below would wrap around with fewer than two
  // calls. Only the last two are compared, so earlier ones do not matter.
  ASSERT_GE(ads.size(), 2u);
  EXPECT_EQ(ads[ads.size() - 2], "setAd -1");
  EXPECT_EQ(ads.back(), "setAd -2");
  EXPECT_TRUE(logged("response failed"));
}

TEST_F(MainScreenTest, TheScreenRegistersForHostResultsAndClearsThatWhenItLeaves) {
  Main& fryer = openFryer();
  EXPECT_EQ(native_plugin::registeredDelegate(), &fryer);
  EXPECT_EQ(bridgeCalls("setVideo"), std::vector<std::string>{"setVideo 1"});
  tap({598, 860});
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);
  // Compared with this screen and not with null, because the next screen may have registered
  // itself.
  EXPECT_NE(native_plugin::registeredDelegate(), &fryer);
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond1(), 1);
  EXPECT_EQ(runningScreen(), "TitleScene");
}

// Character 4 pays 20 A-POINT through the reward chain, which counts it in the history too.
TEST_F(MainScreenTest, AHarvestOnTheFryerCreditsItsRewardAndRefreshesTheCounters) {
  // 2000 s after its start the character is past its 1650 s, so a single tap harvests it.
  storeSlot(0, 4, kStart - 2000, 1650);
  Main& fryer = openFryer();
  tap(slotAt(0));
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 20);
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, 0), 20);
  EXPECT_EQ(apointLabel(fryer), "20");
  auto text = [&](const char* name) {
    return dynamic_cast<engine::Label*>(fryer.getChildByName(name))->string();
  };
  EXPECT_EQ(text("name_american"), "1");
  EXPECT_EQ(text("name_collection"), "1");
  EXPECT_EQ(text("name_level"), "001");
}

engine::Rect worldBox(const engine::Node& node) {
  // Two opposite corners are converted, so the anchor, scale and parents of the node are included.
  // This holds for nodes that are not rotated.
  const engine::Vec2 from = node.convertToWorldSpace({0, 0});
  const engine::Vec2 to =
      node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
  return {from, {to.x - from.x, to.y - from.y}};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  // The comparisons are strict, so boxes that only share an edge do not overlap.
  return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
         a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

TEST_F(MainScreenTest, TheWidestCountersKeepTheirColumnsClearOfTheSlashesAndTheTabs) {
  // The values are stored before the screen opens, so its labels are made with them from the
  // start.
  store().setInt(StoreKey::kAPoint, 9999999);
  store().setInt(StoreKey::kAHistory, 9999999);
  store().setInt(StoreKey::kAmerican, 1234567);
  store().setBytes(StoreKey::kCollectionStatus1, encodeIntArray(std::vector<int32_t>(22, 1)));
  store().setBytes(StoreKey::kWallpapersStatus, encodeIntArray(std::vector<int32_t>(20, 1)));
  Main& fryer = openFryer();
  std::vector<engine::Rect> keepClear;
  for (const char* tab : {"button_back", "button_shop", "button_collection", "button_item"}) {
    keepClear.push_back(worldBox(*fryer.findByName(tab)));
  }
  std::vector<const engine::Label*> counters;
  for (const engine::Node* child : fryer.children()) {
    if (child->textureName() == "slash.png") keepClear.push_back(worldBox(*child));
    const auto* label = dynamic_cast<const engine::Label*>(child);
    // The height of 900 separates the counters at the top from labels lower on the screen.
    if (label != nullptr && label->position().y > 900) counters.push_back(label);
  }
  // The exact counts keep the loops below from passing with nothing to compare: eight counters,
  // and four tabs plus two slashes.
  ASSERT_EQ(counters.size(), 8u);
  ASSERT_EQ(keepClear.size(), 6u);
  for (const engine::Label* label : counters) {
    SCOPED_TRACE(label->string());
    for (const engine::Rect& clear : keepClear) EXPECT_FALSE(overlap(worldBox(*label), clear));
  }
  // Values end on one right edge per column, whatever their width.
  auto rightEdge = [&](const char* name) {
    const engine::Rect box = worldBox(*fryer.getChildByName(name));
    return box.origin.x + box.size.width;
  };
  EXPECT_EQ(rightEdge("name_american"), rightEdge("name_title"));
  EXPECT_EQ(rightEdge("name_level"), rightEdge("name_collection"));
  EXPECT_EQ(rightEdge("name_collection"), rightEdge("name_wallpaper"));
}

TEST_F(MainScreenTest, AHarvestOverTheBalanceLimitIsRefusedWhole) {
  storeSlot(0, 4, kStart - 2000, 1650);
  // 9999980 + 20 = 10000000 is over the limit. The balance is not filled up with the part that
  // would fit, yet the slot is emptied and the harvest counted.
  store().setInt(StoreKey::kAPoint, 9999980);
  Main& fryer = openFryer();
  tap(slotAt(0));
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 9999980);
  EXPECT_NE(AlertDialog::find(fryer, "dialog_ExceedLimitKissPoint"), nullptr);
  EXPECT_FALSE(occupied(0));
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 1);
}

// However many are gone, one notice; until its OK the collars cannot be touched.
TEST_F(MainScreenTest, GoneCharactersShowOneNoticeThatBlocksTheFryer) {
  // Growth took 1500 s and 90000 s have passed, so all three are long past being ready.
  for (int slot : {0, 1, 2}) storeSlot(slot, 9 + slot, kStart - 90000, 1500);
  Main& fryer = openFryer();
  int notices = 0;
  // Counted over all children, because a lookup by name would find one notice even if there were
  // three.
  for (engine::Node* child : fryer.children())
    notices += child->name() == "showDialogCharacterDone";
  EXPECT_EQ(notices, 1);
  // These touches would clear the slots, as the same ones do after the OK, so occupied slots show
  // that the notice blocks them.
  tap(slotAt(0));
  drag(slotAt(1), slotAt(2));
  EXPECT_TRUE(occupied(0));
  EXPECT_TRUE(occupied(2));
  AlertDialog::find(fryer, "showDialogCharacterDone")->press(0);
  tap(slotAt(0));
  EXPECT_FALSE(occupied(0));
  drag(slotAt(1), slotAt(2));
  EXPECT_FALSE(occupied(2));
}

TEST_F(MainScreenTest, AWatchedVideoIsCreditedToTheBalanceOnlyOnItsOk) {
  Main& fryer = openFryer();
  store().setInt(StoreKey::kAPoint, 5);
  fryer.videoResult(1, 50);
  EXPECT_FALSE(fryer.isVideoReady());
  EXPECT_EQ(fryer.videoAmount(), 50);
  AlertDialog* notice = AlertDialog::find(fryer, "video_dialog");
  ASSERT_NE(notice, nullptr);
  // Still the old balance: the notice alone pays nothing, and 5 + 50 = 55 is stored only when its
  // button is pressed. The history stays at 0, unlike after a harvest.
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 5);
  notice->press(0);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 55);
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, 0), 0);
  EXPECT_EQ(apointLabel(fryer), "55");
}

TEST_F(MainScreenTest, TheFreeSpeedupOfferShowsWhileItIsPending) {
  // Replaces the 0 written by SetUp, and does so before opening, as the offer is looked for on the
  // freshly opened screen.
  store().setInt(StoreKey::kDialogSpeedup20, 1);
  Main& pending = openFryer();
  EXPECT_NE(pending.getChildByName("dialog_speedup20x"), nullptr);
  store().setInt(StoreKey::kDialogSpeedup20, 0);
  Main& taken = openFryer();
  EXPECT_EQ(taken.getChildByName("dialog_speedup20x"), nullptr);
}

TEST_F(MainScreenTest, VideoResults) {
  Main& fryer = openFryer();
  store().setFloat(StoreKey::kVolume, 0.4f);
  fryer.videoResult(0, 50);
  EXPECT_TRUE(fryer.isVideoReady());
  EXPECT_EQ(fryer.videoAmount(), 50);
  // A result of 7 changes nothing: the amount stays 50 and does not become 999.
  fryer.videoResult(7, 999);
  EXPECT_EQ(fryer.videoAmount(), 50);
  fryer.videoResult(2, 0);
  EXPECT_FALSE(fryer.isVideoReady());
  // After result 2 the music plays at the player's stored volume.
  EXPECT_FLOAT_EQ(engine::audio().musicVolume(), 0.4f);
}

}  // namespace
