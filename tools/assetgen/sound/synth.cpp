/*
 * Computes mono sounds sample by sample at kRate, from sums of sines, filtered noise and a
 * pulse-driven voice, and adds them up on a fixed-length timeline. A generator turns its length
 * into a sample count, then walks the samples, deriving the time from the index and keeping phase
 * and filter memory in locals. That state starts afresh on every call and the noise seeds are
 * fixed or passed in, so equal arguments give equal sounds. Generators may go beyond -1 to 1; Mix
 * sums them with gains, and its last step scales the result to a peak.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

int sampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

class Noise {
 public:
  // The lowest bit is forced on, so seeds 6 and 7 start the same sequence.
  explicit Noise(uint32_t seed) : state_(seed | 1u) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low eight bits, the least random ones of such a generator, and maps the other 24
    // to -1 up to just under 1.
    return (state_ >> 8) / double(1 << 24) * 2 - 1;
  }

 private:
  uint32_t state_;
};

// A one-pole low-pass filter; its cut-off may change from sample to sample.
class LowPass {
 public:
  double step(double input, double cutoffHz) {
    // The share of the gap to the input closed in one sample: about 0.19 at 1500 Hz, and nearer to
    // 1 the higher the cut-off.
    const double a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
    state_ += a * (input - state_);
    return state_;
  }

 private:
  double state_ = 0;
};

// A resonant band-pass (two-pole) for the voice's formants.
class Resonator {
 public:
  double step(double input, double hz, double bandwidth) {
    // r stays below 1 for a positive bandwidth, which makes the ringing die away; a wider band
    // gives a smaller r and a shorter ring.
    const double r = std::exp(-std::numbers::pi * bandwidth / kRate);
    const double c = 2 * r * std::cos(kTwoPi * hz / kRate);
    const double output = (1 - r) * input + c * y1_ - r * r * y2_;
    y2_ = y1_;
    y1_ = output;
    return output;
  }

 private:
  double y1_ = 0;
  double y2_ = 0;
};

// `held` is when the note is let go. The release scales the level instead of replacing it, so a
// note let go during its decay fades without a jump. With the default voice, t = 0.055 is halfway
// down the decay: 1 - 0.3 * 0.5 = 0.85. A zero attack or decay is not divided by, as its branch is
// then not taken.
double envelope(const Voice& voice, double t, double held) {
  double level;
  if (t < voice.attack) {
    level = t / voice.attack;
  } else if (t < voice.attack + voice.decay) {
    level = 1 - (1 - voice.sustain) * (t - voice.attack) / voice.decay;
  } else {
    level = voice.sustain;
  }
  if (t > held) level *= std::max(0.0, 1 - (t - held) / voice.release);
  if (voice.halfLife > 0) level *= std::exp2(-t / voice.halfLife);
  return level;
}

}  // namespace

// Twelve notes double the frequency: 57 gives 220 Hz, 69 gives 440 and 81 gives 880.
double midiHz(double note) { return 440.0 * std::exp2((note - 69) / 12); }

std::vector<double> squareWave(int partials) {
  std::vector<double> harmonics(static_cast<std::size_t>(partials), 0.0);
  // Harmonic k sits at index k - 1; the even ones keep their zero.
  for (int k = 1; k <= partials; k += 2) harmonics[static_cast<std::size_t>(k - 1)] = 1.0 / k;
  return harmonics;
}

std::vector<double> triangleWave(int partials) {
  std::vector<double> harmonics(static_cast<std::size_t>(partials), 0.0);
  for (int k = 1; k <= partials; k += 2) {
    // The sign flips from one odd harmonic to the next: 1, -1/9, 1/25, -1/49.
    harmonics[static_cast<std::size_t>(k - 1)] = ((k / 2) % 2 == 0 ? 1.0 : -1.0) / (k * k);
  }
  return harmonics;
}

std::vector<double> sawWave(int partials) {
  std::vector<double> harmonics;
  for (int k = 1; k <= partials; ++k) harmonics.push_back(1.0 / k);
  return harmonics;
}

Samples note(const Voice& voice, double from, double to, double seconds) {
  const int count = sampleCount(seconds + voice.release);
  Samples out(static_cast<std::size_t>(count));
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // Reaches 1 at `seconds` and stays there through the release; the lower bound avoids dividing
    // by zero for a note of no length.
    const double glide = std::min(1.0, t / std::max(seconds, 1e-6));
    // Glides by equal ratios, as the ear hears pitch: from 200 to 800 Hz it passes 400 halfway.
    // Both ends must be above 0.
    double hz = from * std::pow(to / from, glide);
    if (voice.vibratoDepth > 0) {
      hz *= std::exp2(voice.vibratoDepth / 12 * std::sin(kTwoPi * voice.vibratoRate * t) *
                      std::min(1.0, t / 0.15));
    }
    // Adds up the phase step by step because hz changes; computing it as hz * t would make the
    // wave jump.
    phase += kTwoPi * hz / kRate;
    double value = 0;
    for (std::size_t k = 0; k < voice.harmonics.size(); ++k) {
      // Harmonics above about 20 kHz would fold back as false tones near half the rate. They only
      // rise with k, so the loop can stop: at 3000 Hz the sixth still sounds, the seventh does
      // not.
      if (hz * double(k + 1) > kRate / 2.2) break;
      value += voice.harmonics[k] * std::sin(phase * double(k + 1));
    }
    out[static_cast<std::size_t>(i)] = static_cast<float>(value * envelope(voice, t, seconds));
  }
  return out;
}

Samples bell(double hz, double seconds, double brightness) {
  const int count = sampleCount(seconds);
  Samples out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double attack = std::min(1.0, t / 0.002);
    // The body falls to e^-5, under one percent, by the end whatever the length; the partial two
    // octaves up dies much sooner. That partial has no upper limit here, so hz should stay below
    // kRate / 8.
    const double body = std::sin(kTwoPi * hz * t) * std::exp(-t * 5 / seconds);
    const double shine = brightness * std::sin(kTwoPi * hz * 4.0 * t) * std::exp(-t * 18 / seconds);
    const double tail = std::min(1.0, (seconds - t) / 0.01);
    out[static_cast<std::size_t>(i)] = static_cast<float>(attack * tail * (body + shine));
  }
  return out;
}

Samples kick(double seconds) {
  const int count = sampleCount(seconds);
  Samples out(static_cast<std::size_t>(count));
  double phase = 0;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // The pitch drops from 160 Hz towards 50 and is near 55 after a tenth of a second.
    phase += kTwoPi * (50 + 110 * std::exp(-t * 30)) / kRate;
    const double level = std::min(1.0, t / 0.002) * std::exp(-t * 12);
    out[static_cast<std::size_t>(i)] = static_cast<float>(level * std::sin(phase));
  }
  return out;
}

Samples snare(double seconds) {
  Noise noise(7);
  LowPass low;
  const int count = sampleCount(seconds);
  Samples out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double white = noise.next();
    // Taking the low-passed noise away from the noise leaves what lies above the cut-off.
    const double bright = white - low.step(white, 1500);
    const double body = 0.5 * std::sin(kTwoPi * 190 * t) * std::exp(-t * 30);
    const double level = std::min(1.0, t / 0.001) * std::exp(-t * 22);
    out[static_cast<std::size_t>(i)] = static_cast<float>(level * (0.7 * bright + body));
  }
  return out;
}

Samples hat(double seconds) {
  Noise noise(11);
  LowPass low;
  const int count = sampleCount(seconds);
  Samples out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double white = noise.next();
    const double bright = white - low.step(white, 6000);
    out[static_cast<std::size_t>(i)] =
        static_cast<float>(bright * std::exp(-t * 60) * std::min(1.0, (seconds - t) / 0.005));
  }
  return out;
}

Samples noiseSweep(double seconds, double fromHz, double toHz, double attack, uint32_t seed) {
  Noise noise(seed);
  LowPass low;
  LowPass lower;
  const int count = sampleCount(seconds);
  Samples out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    const double white = noise.next();
    // The difference of two low-passes keeps a band around hz, from about half to one and a half
    // times it. Both filters must see the same noise sample, or the lows would not cancel.
    const double band = low.step(white, hz * 1.5) - lower.step(white, hz * 0.5);
    // Rises over the attack, at least 1 ms, and falls in a straight line over the second half.
    const double level =
        std::min(1.0, t / std::max(attack, 0.001)) * std::min(1.0, (seconds - t) / (seconds * 0.5));
    out[static_cast<std::size_t>(i)] = static_cast<float>(band * level * 2.5);
  }
  return out;
}

namespace {

struct Formants {
  double f1, f2, f3;
};

Formants formantsOf(char vowel) {
  switch (vowel) {
    case 'a':
      return {850, 1300, 2800};
    case 'i':
      return {330, 2500, 3300};
    case 'u':
      return {380, 1400, 2600};
    case 'e':
      return {550, 2100, 2900};
    case 'o':
      return {500, 900, 2700};
    default:
      return {280, 1600, 2600};  // the nasal "n"
  }
}

bool isPlainVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

}  // namespace

Samples babble(std::string_view syllables, double pitch, double syllableSeconds) {
  struct Syllable {
    char consonant;
    char vowel;
  };
  std::vector<Syllable> parts;
  char pending = 0;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const char c = syllables[i];
    // "n" before a vowel starts a syllable ("na"); anywhere else it is a syllable of its own.
    const bool nasalSyllable =
        c == 'n' && (i + 1 == syllables.size() || !isPlainVowel(syllables[i + 1]));
    if (isPlainVowel(c) || nasalSyllable) {
      parts.push_back({pending, c});
      pending = 0;
    } else {
      // A later consonant replaces a waiting one, so "tsu" is sung as "su"; one with no vowel
      // after it is dropped.
      pending = c;
    }
  }
  // Without a syllable, parts.front() and parts.size() - 1 below would have nothing to refer to.
  if (parts.empty()) return {};
  // Has to come out at 1 or more, since the loop divides by it.
  const int perSyllable = sampleCount(syllableSeconds);
  const int count = perSyllable * static_cast<int>(parts.size()) + sampleCount(0.05);
  Samples out(static_cast<std::size_t>(count));
  Resonator r1, r2, r3;
  Noise noise(5);
  double phase = 0;
  double loudness = 1;
  Formants current = formantsOf(parts.empty() ? 'a' : parts.front().vowel);
  for (int i = 0; i < count; ++i) {
    const std::size_t index = std::min(parts.size() - 1, static_cast<std::size_t>(i / perSyllable));
    const Syllable& part = parts[index];
    const double local = double(i % perSyllable) / kRate;
    const double progress = double(i) / count;
    // Up at the start, a lilt on each syllable, and down at the end, as a cheerful greeting.
    const double contour = 1.12 - 0.22 * progress + 0.05 * std::sin(local / syllableSeconds * 3.1);
    const double hz = pitch * contour;
    // Phase counts cycles here, not radians, and wraps at 1.
    phase += hz / kRate;
    if (phase >= 1) phase -= 1;
    // A half-sine puff in the first 30 percent of the cycle, then silence; its many harmonics give
    // the resonators something to shape.
    const double pulse = phase < 0.3 ? std::sin(phase / 0.3 * std::numbers::pi) : 0.0;
    const Formants target = formantsOf(part.vowel);
    constexpr double kGlide = 0.003;  // per sample: about 8 ms from one vowel to the next
    current.f1 += (target.f1 - current.f1) * kGlide;
    current.f2 += (target.f2 - current.f2) * kGlide;
    current.f3 += (target.f3 - current.f3) * kGlide;
    double excitation = pulse;
    // The consonant takes the first 35 ms of its syllable. Those listed next swap the pulse for
    // noise; the others stay voiced.
    const bool inConsonant = local < 0.035 && part.consonant != 0;
    if (inConsonant && (part.consonant == 'k' || part.consonant == 't' || part.consonant == 's' ||
                        part.consonant == 'h' || part.consonant == 'c')) {
      excitation = noise.next() * (part.consonant == 's' || part.consonant == 'c' ? 0.5 : 0.8);
    }
    double value = 0.9 * r1.step(excitation, current.f1 * 1.15, 90) +
                   0.7 * r2.step(excitation, current.f2 * 1.15, 120) +
                   0.35 * r3.step(excitation, current.f3 * 1.15, 160);
    const bool nasal = part.vowel == 'n' || (inConsonant && part.consonant == 'm');
    loudness += ((nasal ? 0.45 : 1.0) - loudness) * kGlide;
    value *= loudness;
    // Each syllable swells and eases; the level meets itself at every boundary, so no click.
    const double syllableEnvelope =
        0.5 + 0.5 * std::sin(std::numbers::pi * local / syllableSeconds);
    const double whole =
        std::min({1.0, double(i) / sampleCount(0.02), double(count - i) / sampleCount(0.06)});
    out[static_cast<std::size_t>(i)] = static_cast<float>(value * syllableEnvelope * whole);
  }
  return out;
}

Mix::Mix(double seconds, bool looping)
    : samples_(static_cast<std::size_t>(sampleCount(seconds)), 0.0f), looping_(looping) {}

void Mix::add(double at, const Samples& sound, double gain) {
  const std::size_t size = samples_.size();
  const auto start = static_cast<std::ptrdiff_t>(sampleCount(at));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::ptrdiff_t target = start + static_cast<std::ptrdiff_t>(i);
    if (looping_) {
      // Wraps round as often as needed: in a mix of 10 samples, a sound starting at 8 puts its
      // third sample at 0. A looping mix must not be empty, as this divides by its size.
      target %= static_cast<std::ptrdiff_t>(size);
    } else if (target >= static_cast<std::ptrdiff_t>(size)) {
      break;
    }
    // With a negative `at`, the part of the sound before the start is left out.
    if (target < 0) continue;
    samples_[static_cast<std::size_t>(target)] += static_cast<float>(sound[i] * gain);
  }
}

Samples Mix::finish(double peak) const {
  float loudest = 0;
  for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  Samples out = samples_;
  // A silent mix is returned as it is, as there is no peak to divide by. Otherwise quiet mixes are
  // raised just as loud ones are lowered.
  if (loudest > 0) {
    const float scale = static_cast<float>(peak) / loudest;
    for (float& sample : out) sample *= scale;
  }
  return out;
}

}  // namespace synth
