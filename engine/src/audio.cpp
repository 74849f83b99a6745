/*
 * Keeps one process-wide audio engine, reached through audio() and replaced by setAudio(), with a
 * silent one in place until another is installed. RecordingAudio notes calls as AudioCall records
 * and passes them on to the engine it wraps, if any, so it works alone or in front of another
 * engine. Volumes go through clampUnit before they are stored, recorded or passed on.
 */
#include "engine/audio.h"

#include "unit_volume.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& installed() {
  static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudio>();
  return engine;
}

AudioCall callOf(AudioCall::Kind kind, const std::string& file = {}) {
  AudioCall call;
  call.kind = kind;
  call.file = file;
  return call;
}

}  // namespace

AudioEngine& audio() { return *installed(); }

void setAudio(std::unique_ptr<AudioEngine> engine) {
  // Null brings back SilentAudio, so audio() still has an engine to return. The replaced engine is
  // destroyed here, which leaves references taken earlier from audio() dangling.
  installed() = engine ? std::move(engine) : std::make_unique<SilentAudio>();
}

void SilentAudio::setMusicVolume(float volume) { musicVolume_ = clampUnit(volume); }

void SilentAudio::setEffectsVolume(float volume) { effectsVolume_ = clampUnit(volume); }

RecordingAudio::RecordingAudio(std::unique_ptr<AudioEngine> passOnTo)
    : next_(std::move(passOnTo)) {}

void RecordingAudio::preloadMusic(const std::string& file) {
  record(callOf(AudioCall::Kind::PreloadMusic, file));
  if (next_) next_->preloadMusic(file);
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
  AudioCall call = callOf(AudioCall::Kind::PlayMusic, file);
  call.loop = loop;
  record(std::move(call));
  currentMusic_ = file;
  if (next_) next_->playMusic(file, loop);
}

void RecordingAudio::stopMusic() {
  record(callOf(AudioCall::Kind::StopMusic));
  currentMusic_.clear();
  if (next_) next_->stopMusic();
}

void RecordingAudio::preloadEffect(const std::string& file) {
  record(callOf(AudioCall::Kind::PreloadEffect, file));
  if (next_) next_->preloadEffect(file);
}

int RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                               float gain) {
  // The wrapped engine plays first, unlike in the other calls, because the id it returns must go
  // into the record. Without one, nextEffectId_ supplies ids that go up by one per effect.
  const int id = next_ ? next_->playEffect(file, loop, pitch, pan, gain) : nextEffectId_++;
  AudioCall call = callOf(AudioCall::Kind::PlayEffect, file);
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  call.id = id;
  record(std::move(call));
  return id;
}

void RecordingAudio::stopAllEffects() {
  record(callOf(AudioCall::Kind::StopAllEffects));
  if (next_) next_->stopAllEffects();
}

void RecordingAudio::setMusicVolume(float volume) {
  musicVolume_ = clampUnit(volume);
  AudioCall call = callOf(AudioCall::Kind::SetMusicVolume);
  call.volume = musicVolume_;
  record(std::move(call));
  if (next_) next_->setMusicVolume(musicVolume_);
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampUnit(volume);
  AudioCall call = callOf(AudioCall::Kind::SetEffectsVolume);
  call.volume = effectsVolume_;
  record(std::move(call));
  if (next_) next_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
