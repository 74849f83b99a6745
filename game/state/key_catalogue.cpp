/*
 * Holds a constant table that pairs key texts with a kind, the value read while the key is absent
 * and the treatment in a full reset, and lends it out whole or by single entry. It is built at
 * compile time and never changes, so the span and entry pointers stay valid for the whole run and
 * need no freeing. In rows with StoreValue the reset value equals the absent value, so such a key
 * reads after a reset as if it had never been stored. Rows with another rule carry kNone there, as
 * the rule itself decides what happens.
 */
#include "state/key_catalogue.h"

#include "state/store_keys.h"

#include <algorithm>
#include <array>

namespace {

using K = StoredKind;
using R = ResetRule;
using S = std::string_view;
// A default-built variant holds its first alternative, here monostate, which keeps "no value"
// apart from a real false, 0 or empty text. The literals in the table pick their alternative by
// type in the same way: 0 is an int, 0L a long, 1.0f a float. A LongText row written with a plain
// 0 would therefore hold an int, and reading it as long would fail.
constexpr CatalogueValue kNone{};

// The grow pattern reads 0 at launch ("not drawn yet"); the character draw supplies 1 itself.
constexpr std::array kCatalogue = {
    KeyCatalogueEntry{StoreKey::kAgreeUser, K::Boolean, false, R::StoreValue, false},
    KeyCatalogueEntry{StoreKey::kAgreeWall, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kNewsMeta, K::String, S("empty"), R::StoreValue, S("empty")},
    KeyCatalogueEntry{StoreKey::kXmlContent, K::String, S("empty"), R::Keep, kNone},
    KeyCatalogueEntry{StoreKey::kAPoint, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kAHistory, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kAmerican, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCollection, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCollectionStatus1, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kCollectionStatus2, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kCollectionStatus3, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kCollectionStatus4, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kWallpapersStatus, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kFryerSlotInfo, K::Bytes, kNone, R::RecreateArray, kNone},
    KeyCatalogueEntry{StoreKey::kGrowPattern, K::Integer, 0, R::DrawGrowPattern, kNone},
    KeyCatalogueEntry{StoreKey::kSpeedUp, K::Integer, 1, R::StoreValue, 1},
    KeyCatalogueEntry{StoreKey::kServerBoostStartTime, K::LongText, 0L, R::StoreValue, 0L},
    KeyCatalogueEntry{StoreKey::kServerAnchorDate, K::LongText, 0L, R::Keep, kNone},
    KeyCatalogueEntry{StoreKey::kLocalAnchorDate, K::LongText, 0L, R::Keep, kNone},
    KeyCatalogueEntry{StoreKey::kTriggerTimeNotification, K::LongText, 0L, R::Keep, kNone},
    KeyCatalogueEntry{StoreKey::kCountNumLogin, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kLastLoginDate, K::String, S(""), R::StoreValue, S("")},
    KeyCatalogueEntry{StoreKey::kDialogSpeedup20, K::Integer, 1, R::StoreValue, 1},
    KeyCatalogueEntry{StoreKey::kMiniGame1Status, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kMiniGame2Status, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kHighscore1, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kHighscore2, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kGame1Played, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kGame2Played, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCheckCurrentFrydleUnlockWp, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCheckCurrentCollectionUnlockWp, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCheckCurrentFrydleUnlockReward, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kCheckCurrentCollectionUnlockReward, K::Integer, 0, R::StoreValue,
                      0},
    KeyCatalogueEntry{StoreKey::kCheckCurrentCollectionShowBigAlert, K::Integer, 0, R::StoreValue,
                      0},
    KeyCatalogueEntry{StoreKey::kFirstBuyInShop, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kOfficialPageOpened, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kStafflistOpened, K::Integer, 0, R::StoreValue, 0},
    KeyCatalogueEntry{StoreKey::kVolume, K::Float, 1.0f, R::StoreValue, 1.0f},
    KeyCatalogueEntry{StoreKey::kSoundOn, K::Boolean, true, R::StoreValue, true},
    KeyCatalogueEntry{StoreKey::kVibrate, K::Boolean, true, R::StoreValue, true},
    KeyCatalogueEntry{StoreKey::kNotifyOn, K::Boolean, true, R::StoreValue, true},
    KeyCatalogueEntry{StoreKey::kCreditedOrders, K::String, S(""), R::Keep, kNone},
    KeyCatalogueEntry{StoreKey::kFryerGuideDone, K::Integer, 0, R::StoreValue, 0},
};

}  // namespace

std::span<const KeyCatalogueEntry> keyCatalogue() { return kCatalogue; }

// The scan compares characters, not pointers, so a key built at run time matches as well as a
// StoreKey constant. "UD_VOLUME" gives the Float entry with 1.0f; "UD_TRANSFER_ISSUED" gives null,
// since the transfer records are left out of the table, so callers must test the result.
const KeyCatalogueEntry* findCatalogueEntry(std::string_view key) {
  auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                         [key](const KeyCatalogueEntry& entry) { return entry.key == key; });
  return it == kCatalogue.end() ? nullptr : &*it;
}
