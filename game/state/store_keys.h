#pragma once

// Every key of the key-value store, by name. The text of each key is part of the saved data of
// existing installations and must never change.
namespace StoreKey {

inline constexpr const char* kAgreeUser = "UD_AGREE_USER";
inline constexpr const char* kAgreeWall = "UD_AGREE_WALL";
inline constexpr const char* kNewsMeta = "UD_NEWS_META";
inline constexpr const char* kXmlContent = "UD_XML_CONTENT";
inline constexpr const char* kAPoint = "UD_A_POINT";
inline constexpr const char* kAHistory = "UD_A_HISTORY";
inline constexpr const char* kAmerican = "UD_AMERICAN";
inline constexpr const char* kCollection = "UD_COLLECTION";
inline constexpr const char* kCollectionStatus1 = "UD_COLLECTION_STATUS_1";
inline constexpr const char* kCollectionStatus2 = "UD_COLLECTION_STATUS_2";
inline constexpr const char* kCollectionStatus3 = "UD_COLLECTION_STATUS_3";
inline constexpr const char* kCollectionStatus4 = "UD_COLLECTION_STATUS_4";
inline constexpr const char* kWallpapersStatus = "UD_WALLPAPERS_STATUS";
inline constexpr const char* kFryerSlotInfo = "UD_FRYER_SLOT_INFO";
inline constexpr const char* kGrowPattern = "UD_GROW_PATTERN";
inline constexpr const char* kSpeedUp = "UD_SPEED_UP";
inline constexpr const char* kServerBoostStartTime = "UD_SERVER_BOOST_START_TIME";
inline constexpr const char* kServerAnchorDate = "UD_SERVER_ANCHOR_DATE";
inline constexpr const char* kLocalAnchorDate = "UD_LOCAL_ANCHOR_DATE";
inline constexpr const char* kTriggerTimeNotification = "UD_TRIGGER_TIME_NOTIFICATION";
inline constexpr const char* kCountNumLogin = "UD_COUNT_NUM_LOGIN";
inline constexpr const char* kLastLoginDate = "UD_LAST_LOGIN_DATE";
inline constexpr const char* kDialogSpeedup20 = "UD_DIALOG_SPEEDUP_20";
inline constexpr const char* kMiniGame1Status = "UD_MINI_GAME1_STATUS";
inline constexpr const char* kMiniGame2Status = "UD_MINI_GAME2_STATUS";
inline constexpr const char* kHighscore1 = "UD_HIGHSCORE_1";
inline constexpr const char* kHighscore2 = "UD_HIGHSCORE_2";
inline constexpr const char* kGame1Played = "UD_GAME1_PLAYED";
inline constexpr const char* kGame2Played = "UD_GAME2_PLAYED";
inline constexpr const char* kCheckCurrentFrydleUnlockWp = "UD_CHECK_CURRENT_FRYDLE_UNLOCK_WP";
inline constexpr const char* kCheckCurrentCollectionUnlockWp =
    "UD_CHECK_CURRENT_COLLECTION_UNLOCK_WP";
inline constexpr const char* kCheckCurrentFrydleUnlockReward =
    "UD_CHECK_CURRENT_FRYDLE_UNLOCK_REWARD";
inline constexpr const char* kCheckCurrentCollectionUnlockReward =
    "UD_CHECK_CURRENT_COLLECTION_UNLOCK_REWARD";
inline constexpr const char* kCheckCurrentCollectionShowBigAlert =
    "UD_CHECK_CURRENT_COLLECTION_SHOW_BIG_ALERT";
inline constexpr const char* kFirstBuyInShop = "UD_FIRST_BUY_IN_SHOP";
inline constexpr const char* kOfficialPageOpened = "UD_OFFICIAL_PAGE_OPENED";
inline constexpr const char* kStafflistOpened = "UD_STAFFLIST_OPENED";
inline constexpr const char* kVolume = "UD_VOLUME";
inline constexpr const char* kSoundOn = "UD_SOUND_ON";
inline constexpr const char* kVibrate = "UD_VIBRATE";
inline constexpr const char* kNotifyOn = "UD_NOTIFY_ON";
/// The store's order ids already credited, one a line (kept by the reset, so that an order the
/// store delivers again is never paid twice).
inline constexpr const char* kCreditedOrders = "UD_CREDITED_ORDERS";
/// 1 once the fryer's first-visit guidance has seen its player through a first harvest.
inline constexpr const char* kFryerGuideDone = "UD_FRYER_GUIDE_DONE";

// The transfer code's own records: outside the catalogue, so that neither a reset nor a game
// moving from another device touches them.
/// This device's own transfer code, as the service gave it (JSON: code, key, made, expires):
/// kept so that a new code replaces it and the next start can ask whether it was taken.
inline constexpr const char* kTransferIssued = "UD_TRANSFER_ISSUED";
/// A game taken from another device whose taking the service has not yet heard confirmed
/// (JSON: code, reservation, and this device's own game and code as they were before, put back
/// if the taking is refused); written in the same commit as the game itself.
inline constexpr const char* kTransferPending = "UD_TRANSFER_PENDING";
/// The key of a code this device has asked for but not yet heard of (JSON: key); saved before
/// the request, so that a code made while its answer was lost is found again.
inline constexpr const char* kTransferIssuing = "UD_TRANSFER_ISSUING";

/// The four collection arrays; array k (1-4) is kCollectionStatus[k - 1].
inline constexpr const char* kCollectionStatus[4] = {kCollectionStatus1, kCollectionStatus2,
                                                     kCollectionStatus3, kCollectionStatus4};

}  // namespace StoreKey
