/*
 * Plays music and effects through SDL2_mixer. The factory at the end opens the device before it
 * creates the engine, and the engine's destructor closes it again. Playing looks a sound up by
 * name, decodes it on first use and keeps it until the engine goes. Preloads wait in a queue that
 * a chain of main-thread tasks works off, each task posting the next. An effect's loudness is its
 * own gain times the common effects volume.
 */
#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "unit_volume.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

namespace engine {
namespace {

// The number of effects that can sound at once. With all of them busy Mix_PlayChannel finds no
// channel, and playEffect returns -1 without playing.
constexpr int kMixerChannels = 32;

/// Plays through SDL2_mixer. Sounds are decoded once and kept by file name. Effects preloaded
/// are decoded one a frame (a task of the main-thread queue each), so that a launch preloading
/// dozens does not hold up its first frame; one played before its turn is decoded at once.
class SdlMixerAudio : public AudioEngine {
 public:
  SdlMixerAudio() = default;
  ~SdlMixerAudio() override;

  void preloadMusic(const std::string& file) override { music(file); }
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override { Mix_HaltMusic(); }
  bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
  void preloadEffect(const std::string& file) override;
  int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  Mix_Music* music(const std::string& file);
  Mix_Chunk* effect(const std::string& file);
  std::string locate(const std::string& file);
  void postNextPreload();
  void preloadNextEffect();

  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  // The gain of the last effect played on each channel, kept so that setEffectsVolume can scale
  // sounds already playing.
  std::map<int, float> channelGain_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::deque<std::string> effectsToPreload_;
  bool preloadPosted_ = false;
  /// Tasks hold it weakly: one that runs after this engine went does nothing.
  std::shared_ptr<SdlMixerAudio*> self_ = std::make_shared<SdlMixerAudio*>(this);
};

// Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90, not 89.
int mixerVolume(float unit) { return static_cast<int>(clampUnit(unit) * MIX_MAX_VOLUME + 0.5f); }

// Playback is halted before the sounds are freed, and they are freed while the mixer is still
// open.
SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, track] : music_) Mix_FreeMusic(track);
  for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixerAudio::locate(const std::string& file) {
  std::string path = FileUtils::instance().fullPathForFilename(file);
  if (path.empty()) logOnce("Audio.missing:" + file, "Audio", "sound file not found: " + file);
  return path;
}

// A failure is not remembered: the next call looks for the file again, while logOnce keeps the log
// from filling up.
Mix_Music* SdlMixerAudio::music(const std::string& file) {
  if (auto hit = music_.find(file); hit != music_.end()) return hit->second;
  const std::string path = locate(file);
  if (path.empty()) return nullptr;
  // By content, not by extension: a WAV may be named ".mp3".
  Mix_Music* track = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
  if (!track) {
    logOnce("Audio.bad:" + file, "Audio", "cannot decode " + file + ": " + Mix_GetError());
    return nullptr;
  }
  return music_[file] = track;
}

Mix_Chunk* SdlMixerAudio::effect(const std::string& file) {
  if (auto hit = effects_.find(file); hit != effects_.end()) return hit->second;
  const std::string path = locate(file);
  if (path.empty()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    logOnce("Audio.bad:" + file, "Audio", "cannot decode " + file + ": " + Mix_GetError());
    return nullptr;
  }
  return effects_[file] = chunk;
}

void SdlMixerAudio::preloadEffect(const std::string& file) {
  if (effects_.count(file) != 0) return;
  // A name may be queued twice; the second is skipped once the first has been decoded.
  effectsToPreload_.push_back(file);
  postNextPreload();
}

void SdlMixerAudio::postNextPreload() {
  // At most one task is waiting at a time, which is what spreads the decoding out.
  // preloadNextEffect clears the flag before it calls this again.
  if (preloadPosted_ || effectsToPreload_.empty()) return;
  preloadPosted_ = true;
  MainThreadQueue::instance().post([weak = std::weak_ptr<SdlMixerAudio*>(self_)] {
    if (auto self = weak.lock()) (*self)->preloadNextEffect();
  });
}

void SdlMixerAudio::preloadNextEffect() {
  preloadPosted_ = false;
  // Files played (and so decoded) while they waited cost nothing here.
  while (!effectsToPreload_.empty()) {
    const std::string file = std::move(effectsToPreload_.front());
    effectsToPreload_.pop_front();
    if (effects_.count(file) != 0) continue;
    // A file that cannot be decoded uses up this turn too, and the queue goes on with the next
    // one.
    effect(file);
    break;
  }
  postNextPreload();
}

void SdlMixerAudio::playMusic(const std::string& file, bool loop) {
  Mix_Music* track = music(file);
  if (!track) return;
  // The two loop counts differ: Mix_PlayMusic takes the number of plays, so 1 is once, while
  // Mix_PlayChannel takes the number of extra repeats, so 0 is once. In both, -1 is endless.
  if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
    logOnce("Audio.play:" + file, "Audio", "cannot play " + file + ": " + Mix_GetError());
  }
}

int SdlMixerAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
  Mix_Chunk* chunk = effect(file);
  if (!chunk) return -1;
  if (pitch != 1.0f) logOnce("Audio.pitch", "Audio", "pitch is not supported; played at 1.0");
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return -1;
  channelGain_[channel] = clampUnit(gain);
  // Set for every effect, since a channel keeps the volume of the sound it played before.
  Mix_Volume(channel, mixerVolume(channelGain_[channel] * effectsVolume_));
  // Maps pan from -1..1 to 0..1: a pan of 0.5 gives right = 0.75, so 63 on the left and 191 on the
  // right. NaN counts as the centre, because clamp would let it through to the integer casts.
  const float right = (std::clamp(std::isnan(pan) ? 0.0f : pan, -1.0f, 1.0f) + 1.0f) / 2.0f;
  Mix_SetPanning(channel, static_cast<Uint8>(255 * (1.0f - right)),
                 static_cast<Uint8>(255 * right));
  return channel;
}

void SdlMixerAudio::setMusicVolume(float volume) {
  musicVolume_ = clampUnit(volume);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampUnit(volume);
  for (const auto& [channel, gain] : channelGain_) {
    Mix_Volume(channel, mixerVolume(gain * effectsVolume_));
  }
}

}  // namespace

// Returns null when there is no usable audio device, having undone the steps that did succeed.
// Passing that null to setAudio installs a silent recorder.
std::unique_ptr<AudioEngine> makeSdlMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("Audio", std::string("no audio device: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("Audio", std::string("cannot open audio: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(kMixerChannels);
  return std::make_unique<SdlMixerAudio>();
}

}  // namespace engine
