/*
 * Copies the volume from the key-value store to music and effects alike; silencing leaves the
 * stored value untouched, so apply() can restore it.
 */
#include "screen_kit/stored_volume.h"

#include "engine/audio.h"
#include "engine/kv_store.h"
#include "state/store_keys.h"

namespace {

void setBothVolumes(float volume) {
  engine::audio().setMusicVolume(volume);
  engine::audio().setEffectsVolume(volume);
}

}  // namespace

float StoredVolume::apply() {
  const float volume = engine::KvStore::shared().getFloat(StoreKey::kVolume, kDefault);
  setBothVolumes(volume);
  return volume;
}

void StoredVolume::silence() { setBothVolumes(0.0f); }
