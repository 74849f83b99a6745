#pragma once

/// The player's volume ("UD_VOLUME", 0.0-1.0) applied to the audio player.
class StoredVolume {
 public:
  StoredVolume() = delete;

  static constexpr float kDefault = 1.0f;

  /// Sets the music and the effects volume to the stored volume, and returns it.
  static float apply();
  /// Sets both volumes to 0 (the background); music keeps running on silent.
  static void silence();
};
