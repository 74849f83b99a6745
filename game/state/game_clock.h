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
};
