/*
 * Builds the text of each scenario as one command per line, collected in a string stream and
 * returned whole; nothing is run here. The builders share small helpers that append to the
 * caller's stream, so the order of the calls is the order of play. A typical script launches,
 * checks the restored screen, writes its mark and only then plays. No state is kept between calls.
 */
#include "round_scripts.h"

#include "fryer/fryer_positions.h"
#include "settings/setting.h"
#include "state/slot_info.h"

#include <sstream>

namespace round_scripts {
namespace {

void toTitle(std::ostringstream& script) {
  script << "launch\n"
            "wait 6\n"
            "expect scene TitleScene\n";
}

// Checks the restored state before any play can change it. The balance is compared as displayed,
// so 1234 is expected as "1,234", while `american` is written without separators.
void toFryer(std::ostringstream& script, const Shown& shown) {
  toTitle(script);
  script << "tap start_button\n"
            "expect scene Main\n"
            "expect node dialog_wait_for_get_real_time absent\n"
            "expect text name_american \""
         << shown.american << "\"\n"
         << "expect text #101 \"" << withSeparators(shown.balance) << "\"\n";
}

// Streaming a filesystem path puts it in double quotes, so a path with spaces stays one quoted
// argument.
void markPlay(std::ostringstream& script, const std::filesystem::path& playMark) {
  script << "store dump " << playMark << "\n";
}

void chooseSeed(std::ostringstream& script, const char* picture) {
  script << "tap button_item\n"
            "wait 1\n"
            "tap img:"
         << picture << "\n"
         << "wait 1\n";
}

// Both ends are included: 0 and 4 tap five slots. Relies on `chooseSeed` having come earlier in
// the script.
void putSeeds(std::ostringstream& script, int first, int last) {
  for (int slot = first; slot <= last; ++slot) script << "tap slot_" << slot << "\n";
}

}  // namespace

std::string withSeparators(int value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits is still to come: for 1234 that is at i
    // = 1, with three left. The test for i > 0 keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string harvests(const Shown& shown, bool bySwipe, const std::filesystem::path& playMark) {
  std::ostringstream script;
  toFryer(script, shown);
  markPlay(script, playMark);
  if (bySwipe) {
    // One horizontal drag per row; notices are dismissed after each, before the next gesture.
    for (float y : kFryerRowY) {
      script << "drag 20 " << y << " 540 " << y << " 0.5\n"
             << "dismiss dialogs\n";
    }
  } else {
    for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
      script << "tap slot_" << slot << "\n"
             << "dismiss dialogs\n";
    }
  }
  script << "wait 1\nquit\n";
  return script.str();
}

std::string purchases(const Shown& shown, const std::filesystem::path& playMark) {
  std::ostringstream script;
  toFryer(script, shown);
  markPlay(script, playMark);
  chooseSeed(script, "shopbtn_02_off.png");
  putSeeds(script, 0, 4);
  // The twofold speed-up: its explanation, then the test store's answer a frame later.
  script << "tap button_item\n"
            "wait 1\n"
            "tap img:shopbtn_04_off.png\n"
            "press dialog 1\n"
            "wait 1\n"
            "tap img:shopbtn_02_off.png\n"
            "wait 1\n";
  putSeeds(script, 5, 9);
  script << "tap button_shop\n"
            "wait 1\n"
            "tap 320 858\n"
            "wait 1\n"
            "dismiss dialogs\n"
            "quit\n";
  return script.str();
}

std::string buyUntil(const Shown& shown, Product product, PurchaseMoment moment, bool firstPurchase,
                     const std::filesystem::path& mark) {
  const bool pack = product == Product::Pack;
  std::ostringstream script;
  toFryer(script, shown);
  script << (pack ? "tap button_shop\n"
                    "wait 1\n"
                  : "tap button_item\n"
                    "wait 1\n"
                    "tap img:shopbtn_04_off.png\n");
  // The hold has to be in force before the tap that buys, or the store's answer could arrive
  // before the kill.
  if (moment == PurchaseMoment::Asked || moment == PurchaseMoment::Paid) script << "iap hold\n";
  if (moment == PurchaseMoment::Credited) script << "iap lose finishes\n";
  // The pack's button, or the speed-up explanation's button that buys it.
  script << (pack ? "tap 320 858\n" : "press dialog 1\n") << "expect purchase "
         << (pack ? "400apoint" : "2xspeedup") << "\n";
  // Releases the held answer and checks that one purchase is still unfinished. The other moments
  // just run two frames: under the hold nothing is answered, otherwise the answer has time to
  // arrive.
  if (moment == PurchaseMoment::Paid) {
    script << "iap answer\n"
              "expect iap unfinished 1\n";
  } else {
    script << "frames 2\n";
  }
  // The comparison relies on the declared order of `PurchaseMoment`: it holds for Credited and
  // Finished.
  if (pack && firstPurchase && moment >= PurchaseMoment::Credited) {
    script << "expect dialog showDialogWallpaperReawardAfterBuyInShop\n";
  }
  // Written after the checks above, so the mark appears once the moment is reached; `quit` follows
  // only if no kill comes during the sleep.
  script << "store dump " << mark << "\n"
         << "sleep 120\n"
            "quit\n";
  return script.str();
}

std::string restart() {
  std::ostringstream script;
  toTitle(script);
  script << "expect iap unfinished 0\n"
            "quit\n";
  return script.str();
}

std::string resets(const std::filesystem::path& playMark) {
  std::ostringstream script;
  toTitle(script);
  script << "tap settings_button\n"
            "expect scene Setting\n";
  // Marked once the settings are open, so that a kill aimed by it falls on the resets rather than
  // on the way there.
  markPlay(script, playMark);
  script << "tap " << Setting::kFryerResetName << "\n"
         << "press dialog 1\n"
         << "wait 0.5\n"
         << "tap " << Setting::kGameResetName << "\n"
         << "press dialog 1\n"
         << "wait 3\n"
         << "quit\n";
  return script.str();
}

std::string firstStart(const std::filesystem::path& playMark) {
  std::ostringstream script;
  // Marked before the launch, unlike the other scenarios, because here the start-up itself is the
  // play.
  markPlay(script, playMark);
  toTitle(script);
  script << "quit\n";
  return script.str();
}

}  // namespace round_scripts
