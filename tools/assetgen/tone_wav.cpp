/*
 * Turns a name into a few plain sine notes and returns them as the bytes of a WAV file. The bits
 * of the name's hash pick a base pitch and the steps above it, so names with equal hashes sound
 * alike. effect and music choose the notes, render makes 16-bit samples of them and wavFile puts
 * the header in front.
 */
#include "tone_wav.h"

#include "name_hash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tone_wav {

namespace {

struct Note {
  double frequency;  ///< Hz
  double seconds;
};

void appendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void appendText(std::vector<uint8_t>& bytes, std::string_view fourLetters) {
  for (const char c : fourLetters) bytes.push_back(static_cast<uint8_t>(c));
}

// Each note fades in and out over a few milliseconds, so notes join without clicks.
std::vector<int16_t> render(const std::vector<Note>& notes) {
  constexpr double kAmplitude = 0.35 * 32767;
  constexpr double kFadeSeconds = 0.005;
  std::vector<int16_t> samples;
  for (const auto& note : notes) {
    const int count = static_cast<int>(note.seconds * kSampleRate);
    const int fade = static_cast<int>(kFadeSeconds * kSampleRate);
    for (int i = 0; i < count; ++i) {
      // The fade is 110 samples long, and the first and last sample of a note are 0. That lets the
      // phase start again at 0 for the next note.
      const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
      const double phase = 2 * std::numbers::pi * note.frequency * i / kSampleRate;
      samples.push_back(static_cast<int16_t>(std::lround(kAmplitude * envelope * std::sin(phase))));
    }
  }
  return samples;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  appendText(bytes, "RIFF");
  appendLittleEndian(bytes, 36 + dataBytes, 4);
  appendText(bytes, "WAVE");
  appendText(bytes, "fmt ");
  appendLittleEndian(bytes, 16, 4);               // format chunk size
  appendLittleEndian(bytes, 1, 2);                // PCM
  appendLittleEndian(bytes, 1, 2);                // mono
  appendLittleEndian(bytes, kSampleRate, 4);      // samples per second
  appendLittleEndian(bytes, kSampleRate * 2, 4);  // bytes per second
  appendLittleEndian(bytes, 2, 2);                // bytes per frame
  appendLittleEndian(bytes, 16, 2);               // bits per sample
  appendText(bytes, "data");
  appendLittleEndian(bytes, dataBytes, 4);
  for (const int16_t sample : samples) appendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

// Pentatonic steps keep the placeholder phrases pleasant.
double scaleStep(double base, int step) {
  static constexpr std::array<int, 10> kSemitones{0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  // Steps wrap after ten: step 6 is 14 semitones up, step 10 is the base again. The step must not
  // be negative.
  return base * std::pow(2.0, kSemitones[step % kSemitones.size()] / 12.0);
}

// One of 24 semitones from 220 Hz to about 831 Hz.
double baseFrequency(uint32_t hash) { return 220.0 * std::pow(2.0, (hash % 24) / 12.0); }

}  // namespace

std::vector<uint8_t> effect(std::string_view name) {
  const uint32_t hash = nameHash(name);
  // An octave above the range music uses. The first note takes steps 0 to 4, the second 1 to 9,
  // from separate bits of the hash.
  const double base = baseFrequency(hash) * 2;
  return wavFile(render(
      {{scaleStep(base, (hash >> 8) % 5), 0.12}, {scaleStep(base, 1 + (hash >> 12) % 9), 0.14}}));
}

std::vector<uint8_t> music(std::string_view name) {
  const uint32_t hash = nameHash(name);
  const double base = baseFrequency(hash);
  std::vector<Note> phrase;
  // Each note reads its own three bits of the hash, the last ones from bit 21, so steps run from 0
  // to 7.
  for (int i = 0; i < 8; ++i) phrase.push_back({scaleStep(base, (hash >> (i * 3)) % 8), 0.25});
  return wavFile(render(phrase));
}

}  // namespace tone_wav
