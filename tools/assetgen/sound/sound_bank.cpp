/*
 * Picks effect or music by the entry's kind and encodes the samples; another kind or an unknown
 * name returns nothing before encoding starts.
 */
#include "sound/sound_bank.h"

#include "sound/ogg_file.h"
#include "sound/sound_effects.h"
#include "sound/tunes.h"

namespace synth {

std::optional<std::vector<uint8_t>> SoundBank::make(const AssetEntry& entry) const {
  std::optional<Samples> samples;
  if (entry.kind == AssetEntry::Kind::Sound) samples = soundEffect(entry.file);
  if (entry.kind == AssetEntry::Kind::Music) samples = musicTrack(entry.file);
  if (!samples) return std::nullopt;
  return oggVorbisFile(*samples);
}

}  // namespace synth
