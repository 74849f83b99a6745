#pragma once

/// The game's own clock: device time shifted by the anchors of the last time-server fetch, so
/// moving the device clock forward cannot hurry growth or boosts. Whole Unix seconds.
class GameClock {
 public:
  GameClock() = delete;

  /// Device now + "UD_SERVER_ANCHOR_DATE" - "UD_LOCAL_ANCHOR_DATE"; the device clock until
  /// the first successful fetch.
  static long now();
  /// The device-clock moment of a game-clock moment (for notifications the device fires).
  static long deviceTimeOf(long gameMoment);

  /// Re-anchors to a server time `serverTime` received at the device's current second: the
  /// first fetch of the installation fixes the server anchor, every fetch moves the local one.
  /// Afterwards now() == serverTime.
  static void anchorTo(long serverTime);

  /// A stored game-clock moment as it may be used: 0 (none) stays 0, anything else is held
  /// within the server times the game accepts (2020 to early 2106), so that a damaged or
  /// tampered store can neither stop the clock nor overflow the sums made with it.
  static long storedMoment(const char* key);
};
