#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Our own small synthesiser: instruments as functions that return mono samples, and a mix
/// that lays them on a timeline. Everything is computed, so the same call gives the same
/// samples on every run.
namespace synth {

inline constexpr int kRate = 44100;

using Samples = std::vector<float>;

/// Frequency of a MIDI note number (69 is A4, 440 Hz).
double midiHz(double note);

/// How a note sounds: its wave as harmonic strengths, its envelope and its movement.
struct Voice {
  /// Strength of harmonics 1, 2, 3 ... of the note.
  std::vector<double> harmonics{1.0};
  double attack = 0.005;     ///< seconds
  double decay = 0.1;        ///< seconds to fall from the peak to `sustain`
  double sustain = 0.7;      ///< level while held, 0 to 1
  double release = 0.08;     ///< seconds after the note's end
  double vibratoDepth = 0;   ///< semitones
  double vibratoRate = 5.5;  ///< Hz
  /// Exponential fade over the whole note: the level halves every `halfLife` seconds (0: none).
  double halfLife = 0;
};

/// Harmonic recipes of the usual waves, limited to a few partials so they stay soft.
std::vector<double> squareWave(int partials = 9);
std::vector<double> triangleWave(int partials = 7);
std::vector<double> sawWave(int partials = 10);

/// A note of `seconds` (plus its release) gliding from `from` to `to` Hz.
Samples note(const Voice& voice, double from, double to, double seconds);
inline Samples note(const Voice& voice, double hz, double seconds) {
  return note(voice, hz, hz, seconds);
}
/// A struck bar: a bright partial over a round one, fading away (a toy glockenspiel).
Samples bell(double hz, double seconds, double brightness = 0.5);

/// Percussion.
Samples kick(double seconds = 0.25);
Samples snare(double seconds = 0.18);
Samples hat(double seconds = 0.05);
/// Noise whose brightness moves from `fromHz` to `toHz` (a swish or a sizzle).
Samples noiseSweep(double seconds, double fromHz, double toHz, double attack, uint32_t seed);

/// A babbling voice: `vowels` ("aiueon", with "k", "s", "t", "m" before a vowel for a
/// consonant) sung syllable by syllable around `pitch` Hz.
Samples babble(std::string_view syllables, double pitch, double syllableSeconds);

/// A timeline of `seconds`. A looping mix folds whatever runs past its end back onto its
/// start, so it loops without a seam.
class Mix {
 public:
  Mix(double seconds, bool looping);

  void add(double at, const Samples& sound, double gain = 1.0);
  /// The samples scaled so their loudest is `peak` (0 to 1).
  Samples finish(double peak) const;
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

 private:
  Samples samples_;
  bool looping_;
};

}  // namespace synth
