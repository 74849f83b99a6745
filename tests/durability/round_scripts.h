#pragma once

#include <filesystem>
#include <string>

/// The scenarios of the kill rounds. Each starts the game on the store the round prepared,
/// checks that the restart shows what the store holds, writes `playMark` when its play begins
/// (so the test can aim its kill at the play, not at the start-up) and ends with `quit`.
namespace round_scripts {

/// What the fryer screen must show once restarted.
struct Shown {
  int american = 0;
  int balance = 0;
};

/// Every slot tapped in turn, or every row swiped, each followed by acknowledging whatever
/// notice the harvest brought.
std::string harvests(const Shown& shown, bool bySwipe, const std::filesystem::path& playMark);

/// Cool seeds put into five slots, the twofold speed-up bought, five more cool seeds, then a
/// pack of 400 A-POINT bought in the point shop.
std::string purchases(const Shown& shown, const std::filesystem::path& playMark);

/// A moment of a purchase at which a round is killed.
enum class PurchaseMoment {
  Asked,     ///< the store still asks: nothing paid
  Paid,      ///< the store was paid, the game has not heard it
  Credited,  ///< the credit is stored, the store has not heard that it is done
  Finished,  ///< all done (after the first pack, its gift notice is open)
};

/// What a purchase round buys over the fryer.
enum class Product {
  Pack,     ///< 400 A-POINT in the point shop
  SpeedUp,  ///< the twofold speed-up in the item panel
};

/// `product` bought up to `moment`, where `mark` is written and the game holds still until it
/// is killed. With `firstPurchase`, the gift notice must be open once a pack is credited.
std::string buyUntil(const Shown& shown, Product product, PurchaseMoment moment, bool firstPurchase,
                     const std::filesystem::path& mark);

/// The game started again on what a killed round left, to the title screen: every paid
/// purchase is finished with the store by then.
std::string restart();

/// From the title screen to the settings: the fryer reset, then the full game reset.
std::string resets(const std::filesystem::path& playMark);

/// A first start on an empty data folder, as far as the title screen.
std::string firstStart(const std::filesystem::path& playMark);

/// A-POINT as the fryer shows them ("1,234").
std::string withSeparators(int value);

}  // namespace round_scripts
