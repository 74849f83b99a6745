#include "engine/kv_store.h"
#include "engine/log.h"
#include "fryer/main_screen.h"
#include "state/store_keys.h"

namespace {

constexpr const char* kLogTag = "fryer";
/// An award that would lift the balance to this is refused whole.
constexpr long kApointLimit = 10000000;

}  // namespace

void Main::addApoint(const int& amount, bool noHistory) {
  engine::KvStore& store = engine::KvStore::shared();
  long balance = store.getInt(StoreKey::kAPoint, 0);
  if (balance + amount >= kApointLimit) {
    engine::log(kLogTag, "====award refused: the balance would reach the limit");
    return;
  }
  store.setInt(StoreKey::kAPoint, int(balance + amount));
  if (!noHistory) {
    store.setInt(StoreKey::kAHistory, store.getInt(StoreKey::kAHistory, 0) + amount);
  }
  updateUI();
}

void Main::showSpeedup20x() { engine::log(kLogTag, "====speed-up offer pending"); }

void Main::showDialogCharacterDone() { engine::log(kLogTag, "====characters gone"); }

void Main::showDialogGetAPOINT() { addApoint(videoAmount_, true); }

void Main::showDialogLucky() { engine::log(kLogTag, "====lucky day"); }
