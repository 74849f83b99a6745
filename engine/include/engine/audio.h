#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Music (one track at a time) and sound effects, by bare file name resolved through
/// FileUtils. A missing or unreadable file is logged once and plays nothing. Volumes and gain
/// run from 0 to 1 (clamped); pan from -1 (left) to 1 (right); pitch 1 is unchanged. Main
/// thread only.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;

  /// Loads the file ahead of its first play; an engine may spread this over the next frames.
  virtual void preloadEffect(const std::string& file) = 0;
  /// Returns an id for the playing effect, or -1 when nothing plays.
  virtual int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                         float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void stopAllEffects() = 0;

  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;
};

/// The installed audio engine (a SilentAudio until one is set).
AudioEngine& audio();
/// Installs `engine`; null installs a fresh SilentAudio.
void setAudio(std::unique_ptr<AudioEngine> engine);

/// Plays nothing and keeps nothing but what a player would hear (the track, the volumes):
/// the sound of a program without an audio device.
class SilentAudio : public AudioEngine {
 public:
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string& file, bool) override { currentMusic_ = file; }
  void stopMusic() override { currentMusic_.clear(); }
  bool isMusicPlaying() const override { return !currentMusic_.empty(); }
  void preloadEffect(const std::string&) override {}
  int playEffect(const std::string&, bool = false, float = 1.0f, float = 0.0f,
                 float = 1.0f) override {
    return nextEffectId_++;
  }
  void stopAllEffects() override {}
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  std::string currentMusic_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  int nextEffectId_ = 1;
};

/// One call made to a RecordingAudio.
struct AudioCall {
  enum class Kind {
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PreloadEffect,
    PlayEffect,
    StopAllEffects,
    SetMusicVolume,
    SetEffectsVolume
  };
  Kind kind = Kind::PlayEffect;
  std::string file;
  bool loop = false;
  float pitch = 1.0f;
  float pan = 0.0f;
  float gain = 1.0f;
  float volume = 0.0f;  ///< for the volume calls, after clamping
  int id = -1;          ///< for PlayEffect
};

/// Records every call and keeps the state a player would hear (track, volumes), for tests and
/// the headless harness, which install it; the record grows with every call. Optionally passes
/// each call on to a real engine.
class RecordingAudio : public AudioEngine {
 public:
  explicit RecordingAudio(std::unique_ptr<AudioEngine> passOnTo = nullptr);

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return !currentMusic_.empty(); }
  void preloadEffect(const std::string& file) override;
  // Same defaults as the base, for callers holding a RecordingAudio directly.
  int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                 float gain = 1.0f) override;
  void stopAllEffects() override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  /// The track started last and not stopped since, or "".
  const std::string& currentMusic() const { return currentMusic_; }

 private:
  void record(AudioCall call) { calls_.push_back(std::move(call)); }

  std::unique_ptr<AudioEngine> next_;
  std::vector<AudioCall> calls_;
  std::string currentMusic_;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  int nextEffectId_ = 1;
};

/// An engine that plays through SDL2_mixer, or null (logged) when no audio device opens.
/// Files are decoded by content, whatever their extension says.
std::unique_ptr<AudioEngine> makeSdlMixerAudio();

}  // namespace engine
