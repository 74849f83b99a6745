// The three tunes as scores: sections of a melody in note names and a chord per bar or half
// bar, and a style that says how the band accompanies them.
#include "sound/tunes.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace synth {

namespace {

// tunes() fills this by position, so the order of the fields matters; the three flags in a row are
// easy to swap unnoticed.
struct Style {
  Voice lead;
  double leadGain;
  double bellDouble;  ///< gain of a bell an octave above the melody; 0: none
  bool drums;         ///< kick, snare and hats; otherwise a soft kick and shaker
  bool walkingBass;   ///< bass in eighths instead of root and fifth
  bool arpeggios;     ///< broken chords in bells instead of off-beat chords
};

/// Eight bars of a tune: its melody ("E5/1 G5/.5 r/.5 ...": note and beats, "r" a rest) and
/// its chords ("C/4 Am/4 F/2 G/2 ...": chord and beats).
struct Section {
  const char* melody;
  const char* chords;
};

/// A tune is its sections played in order; the last leads back into the first, as the music
/// player loops it.
struct Tune {
  const char* file;
  double bpm;
  std::vector<Section> form;
  Style style;
};

// Bars have four beats, so both strings of a section must add up to 32. Nothing checks this: beats
// are counted through the joined sections, so a short or long one shifts everything after it
// against the drums and the loop's end.
constexpr int kBarsPerSection = 8;

int barsOf(const Tune& tune) { return int(tune.form.size()) * kBarsPerSection; }

// `part` picks the melody or the chords. The added space keeps the last word of a section apart
// from the first of the next.
std::string joined(const Tune& tune, const char* Section::*part) {
  std::string text;
  for (const Section& section : tune.form) (text += section.*part) += ' ';
  return text;
}

struct Event {
  double beat;
  double beats;
  double midi;  ///< NAN for a rest
};

// Reads a capital A to G, then any sharps or flats, then the octave. "C4" gives 0 + 12 * 5 = 60,
// "Bb4" gives 11 - 1 + 60 = 70 and "G#5" gives 7 + 1 + 72 = 80. std::stoi throws if no octave
// number follows.
int noteNumber(const std::string& name) {
  static constexpr std::array<int, 7> kSteps{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::size_t i = 0;
  int midi = kSteps[static_cast<std::size_t>(name[i++] - 'A')];
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) midi += name[i++] == '#' ? 1 : -1;
  const int octave = std::stoi(name.substr(i));
  return midi + 12 * (octave + 1);
}

// Events start where the one before ends: "E5/1 G5/.5 r/.5" yields beats 0, 1 and 1.5. Rests stay
// in the list, marked by NAN, and move the count on like notes.
std::vector<Event> parseLine(const std::string& text) {
  std::vector<Event> events;
  std::istringstream words(text);
  std::string word;
  double beat = 0;
  while (words >> word) {
    const auto slash = word.find('/');
    const std::string name = word.substr(0, slash);
    const double beats = std::stod(word.substr(slash + 1));
    events.push_back({beat, beats, name == "r" ? NAN : double(noteNumber(name))});
    beat += beats;
  }
  return events;
}

struct Chord {
  double beat;
  double beats;
  int root;  ///< MIDI note of the root in the bass octave
  // Root, third and fifth, two octaves above `root`.
  std::array<int, 3> tones;
};

std::vector<Chord> parseChords(const std::string& text) {
  std::vector<Chord> chords;
  std::istringstream words(text);
  std::string word;
  double beat = 0;
  while (words >> word) {
    const auto slash = word.find('/');
    std::string name = word.substr(0, slash);
    const double beats = std::stod(word.substr(slash + 1));
    const bool minor = name.size() > 1 && name.back() == 'm';
    // The "m" has to go before the octave is added, as noteNumber could not read "Am2".
    if (minor) name.pop_back();
    // Chord names carry no octave, so 2 is added: "Am" becomes "A2", note 45, with tones 69, 72
    // and 76.
    const int root = noteNumber(name + "2");
    const int third = minor ? 3 : 4;
    chords.push_back({beat, beats, root, {root + 24, root + 24 + third, root + 31}});
    beat += beats;
  }
  return chords;
}

// Values follow the order of Voice: harmonics, attack, decay, sustain, release. The fields left
// out keep their defaults, so there is no vibrato and no extra fade.
Voice bassVoice() { return {triangleWave(7), 0.004, 0.12, 0.5, 0.06}; }
Voice chordVoice() { return {sawWave(6), 0.01, 0.08, 0.35, 0.08}; }

void playMelody(Mix& mix, const Tune& tune, double beat) {
  for (const Event& event : parseLine(joined(tune, &Section::melody))) {
    if (std::isnan(event.midi)) continue;
    const double at = event.beat * beat;
    // Letting go at 92 percent sets repeated notes apart: at 120 beats a minute a one-beat note is
    // held for 0.46 of its 0.5 seconds, then releases.
    const double length = event.beats * beat * 0.92;
    mix.add(at, note(tune.style.lead, midiHz(event.midi), length), tune.style.leadGain);
    if (tune.style.bellDouble > 0) {
      // Short notes still get a bell of 0.3 seconds, so it can ring; an eighth at 150 beats a
      // minute would leave it only 0.184.
      mix.add(at, bell(midiHz(event.midi + 12), std::max(0.3, length)), tune.style.bellDouble);
    }
  }
}

void playBand(Mix& mix, const Tune& tune, double beat) {
  for (const Chord& chord : parseChords(joined(tune, &Section::chords))) {
    // Steps of 0.5 and 1 are exact in binary, so b gathers no rounding error and the int casts
    // below pick the right step.
    for (double b = 0; b < chord.beats; b += tune.style.walkingBass ? 0.5 : 1) {
      const double at = (chord.beat + b) * beat;
      int bass = chord.root;
      if (tune.style.walkingBass) {
        // Eighths alternate between the root and the octave above it.
        bass += int(b * 2) % 2 == 1 ? 12 : 0;
      } else if (int(b) % 2 == 1) {
        // Odd beats, counted from the start of the chord, take the fifth, seven semitones up.
        bass += 7;
      }
      // Sounds an octave above the stored root, so a C chord has its bass at note 48. The length
      // is less than the step to the next bass note, which keeps the notes apart.
      mix.add(at, note(bassVoice(), midiHz(bass + 12), beat * (tune.style.walkingBass ? 0.4 : 0.8)),
              0.5);
    }
    for (double b = 0; b < chord.beats; b += tune.style.arpeggios ? 0.5 : 1) {
      const double at = (chord.beat + b) * beat;
      if (tune.style.arpeggios) {
        const int step = int(b * 2) % 4;
        // Goes up and back through the chord, as tones 0, 1, 2, 1: a C chord gives C, E, G, E. The
        // bells last 1.2 beats and so ring over the next two.
        const int tone = chord.tones[static_cast<std::size_t>(step == 3 ? 1 : step)];
        mix.add(at, bell(midiHz(tone + 12), beat * 1.2, 0.3), 0.22);
      } else if (int(b) % 2 == 1) {
        for (const int tone : chord.tones) {
          // The gain applies to each of the three tones, which add up in the mix.
          mix.add(at, note(chordVoice(), midiHz(tone), beat * 0.35), 0.09);
        }
      }
    }
  }
}

void playDrums(Mix& mix, const Tune& tune, double beat) {
  const int beats = barsOf(tune) * 4;
  // Beats count from 0, so even ones are the first and third of a bar and odd ones the second and
  // fourth.
  for (int b = 0; b < beats; ++b) {
    const double at = b * beat;
    if (tune.style.drums) {
      if (b % 2 == 0) mix.add(at, kick(), 0.55);
      if (b % 2 == 1) mix.add(at, snare(), 0.3);
      mix.add(at, hat(), 0.18);
      // A softer hat halfway to the next beat.
      mix.add(at + beat / 2, hat(), 0.12);
    } else {
      if (b % 4 == 0) mix.add(at, kick(), 0.35);
      if (b % 2 == 1) mix.add(at, hat(0.08), 0.1);
    }
  }
}

// After the release come the vibrato's depth in semitones and its rate in Hz.
Voice softSquare() { return {squareWave(7), 0.01, 0.1, 0.6, 0.06, 0.08, 5.5}; }
Voice flute() { return {{1.0, 0.3, 0.1, 0.05}, 0.03, 0.15, 0.75, 0.12, 0.2, 5.0}; }
Voice brightSquare() { return {squareWave(11), 0.004, 0.06, 0.55, 0.04}; }

// Each tune runs over a minute before it comes round: a theme, a second theme, a bridge and
// the theme again, varied.

constexpr Section kTitleTheme{
    "E5/1 G5/.5 E5/.5 C5/1 G4/1 "
    "A4/1 C5/.5 E5/.5 A5/1.5 r/.5 "
    "F5/1 A5/.5 F5/.5 C5/1 F5/1 "
    "D5/.5 E5/.5 F5/.5 G5/.5 B4/1 G4/1 "
    "E5/1 G5/.5 E5/.5 C6/1 G5/1 "
    "A5/.5 G5/.5 E5/.5 C5/.5 A4/1.5 r/.5 "
    "F5/.5 A5/.5 G5/.5 F5/.5 E5/.5 D5/.5 B4/.5 D5/.5 "
    "C5/1.5 E5/.5 C5/2",
    "C/4 Am/4 F/4 G/4 C/4 Am/4 F/2 G/2 C/4"};
// The compiler joins the melody lines into one string, so each line but the last needs its closing
// space; without it two notes would run into one word.
constexpr Section kTitleSecond{
    "A5/1 G5/.5 F5/.5 C5/1 F5/1 "
    "G5/1 B5/.5 D6/.5 B5/1 G5/1 "
    "E5/.5 G5/.5 B5/.5 G5/.5 E5/1 D5/1 "
    "C5/1 E5/.5 A5/.5 A5/1.5 r/.5 "
    "D5/.5 F5/.5 A5/.5 F5/.5 D6/1 C6/1 "
    "B5/.5 A5/.5 G5/.5 F5/.5 D5/1 G4/1 "
    "E5/.5 G5/.5 B5/1 A5/.5 G5/.5 E5/1 "
    "F5/1 D5/.5 F5/.5 G5/1.5 r/.5",
    "F/4 G/4 Em/4 Am/4 Dm/4 G/4 Em/2 Am/2 Dm/2 G/2"};
constexpr Section kTitleBridge{
    "A4/1.5 C5/.5 E5/2 "
    "B4/1.5 D5/.5 G5/2 "
    "A4/1 C5/1 F5/1 A5/1 "
    "G5/1.5 E5/.5 C5/2 "
    "F5/1.5 E5/.5 D5/1 A4/1 "
    "C5/1.5 B4/.5 A4/2 "
    "A4/.5 C5/.5 F5/.5 A5/.5 C6/1 A5/1 "
    "B5/1 G5/.5 B5/.5 D6/1.5 r/.5",
    "Am/4 Em/4 F/4 C/4 Dm/4 Am/4 F/4 G/4"};
// The title screen plays its tune once: it comes home on its last bar.
constexpr Section kTitleReturn{
    "E5/1 G5/.5 E5/.5 C6/1 G5/1 "
    "A5/1 C6/.5 E6/.5 A5/1.5 r/.5 "
    "F5/1 A5/.5 C6/.5 A5/1 F5/1 "
    "D5/.5 E5/.5 F5/.5 G5/.5 B5/1 G5/1 "
    "E5/1 G5/.5 E5/.5 C6/1 G5/1 "
    "A5/.5 G5/.5 E5/.5 C5/.5 A4/1.5 r/.5 "
    "F5/.5 A5/.5 G5/.5 F5/.5 E5/.5 D5/.5 B4/.5 D5/.5 "
    "C5/1.5 E5/.5 C5/2",
    kTitleTheme.chords};

constexpr Section kFryerTheme{
    "A4/1 C5/1 F5/1.5 E5/.5 "
    "D5/1 F5/1 A5/2 "
    "Bb4/1 D5/1 F5/1 D5/1 "
    "C5/1.5 E5/.5 G5/2 "
    "A5/1 G5/.5 F5/.5 C5/1 A4/1 "
    "D5/1 E5/.5 F5/.5 A5/1 F5/1 "
    "G5/1 F5/.5 E5/.5 D5/1 E5/1 "
    "F5/2 E5/.5 D5/.5 C5/.5 G4/.5",
    "F/4 Dm/4 Bb/4 C/4 F/4 Dm/4 Gm/2 C/2 F/4"};
constexpr Section kFryerSecond{
    "D5/1.5 F5/.5 Bb5/2 "
    "E5/1 G5/1 C6/1 Bb5/1 "
    "A5/1.5 G5/.5 E5/1 C5/1 "
    "D5/1 F5/.5 E5/.5 D5/2 "
    "Bb4/1 D5/1 G5/1.5 F5/.5 "
    "E5/1 G5/.5 F5/.5 E5/1 C5/1 "
    "F5/1 A5/1 C6/1.5 A5/.5 "
    "G5/2 E5/.5 D5/.5 C5/.5 G4/.5",
    "Bb/4 C/4 Am/4 Dm/4 Gm/4 C/4 F/4 C/4"};
constexpr Section kFryerBridge{
    "F5/2 E5/1 D5/1 "
    "C5/2 E5/2 "
    "D5/1 F5/1 Bb5/1 A5/1 "
    "A5/3 r/1 "
    "G5/1.5 F5/.5 D5/1 Bb4/1 "
    "A4/1 D5/1 F5/1 E5/1 "
    "D5/1 F5/1 E5/1 G5/1 "
    "F5/2 C5/1 G4/1",
    "Dm/4 Am/4 Bb/4 F/4 Gm/4 Dm/4 Bb/2 C/2 F/4"};
// Shares the chord string of kFryerTheme, so this melody must fit those bars, the seventh split
// between Gm and C, and a change to the theme's chords is heard here too.
constexpr Section kFryerReturn{
    "C5/1 F5/1 A5/1.5 G5/.5 "
    "F5/1 D5/1 A4/2 "
    "D5/1 F5/1 Bb5/1 F5/1 "
    "E5/1.5 G5/.5 C6/2 "
    "C6/1 A5/.5 F5/.5 A5/1 C5/1 "
    "D5/1 F5/.5 A5/.5 D6/1 A5/1 "
    "Bb5/1 A5/.5 G5/.5 E5/1 G5/1 "
    "F5/2 E5/.5 D5/.5 C5/.5 G4/.5",
    kFryerTheme.chords};

constexpr Section kGameTheme{
    "A5/.5 A5/.5 E5/.5 A5/.5 C6/.5 A5/.5 E5/.5 G5/.5 "
    "F5/.5 F5/.5 C5/.5 F5/.5 A5/.5 F5/.5 C5/.5 E5/.5 "
    "E5/.5 G5/.5 C6/.5 G5/.5 E5/.5 G5/.5 C6/.5 D6/.5 "
    "D6/.5 B5/.5 G5/.5 B5/.5 D6/1 r/1 "
    "A5/.5 C6/.5 E6/.5 C6/.5 A5/.5 C6/.5 E6/.5 C6/.5 "
    "F5/.5 A5/.5 C6/.5 A5/.5 F5/.5 A5/.5 C6/.5 A5/.5 "
    "G5/.5 B5/.5 D6/.5 B5/.5 G5/.5 B5/.5 D6/.5 E6/.5 "
    "E6/1 D6/.5 B5/.5 G#5/1 E5/1",
    "Am/4 F/4 C/4 G/4 Am/4 F/4 G/4 E/4"};
constexpr Section kGameSecond{
    "C6/.5 A5/.5 F5/.5 A5/.5 C6/.5 D6/.5 C6/.5 A5/.5 "
    "B5/.5 G5/.5 D5/.5 G5/.5 B5/.5 D6/.5 B5/.5 G5/.5 "
    "G5/.5 E5/.5 B4/.5 E5/.5 G5/.5 B5/.5 G5/.5 E5/.5 "
    "A5/1 C6/.5 A5/.5 E5/1 r/1 "
    "F5/.5 A5/.5 C6/.5 F6/.5 E6/.5 C6/.5 A5/.5 C6/.5 "
    "D6/.5 B5/.5 G5/.5 B5/.5 D6/.5 G6/.5 F6/.5 D6/.5 "
    "E6/.5 C6/.5 A5/.5 C6/.5 E6/.5 A6/.5 G6/.5 E6/.5 "
    "G#5/1 B5/1 E6/1 r/1",
    "F/4 G/4 Em/4 Am/4 F/4 G/4 Am/4 E/4"};
// The seventh bar changes chord halfway, from F to G, and the melody moves with it.
constexpr Section kGameBridge{
    "D5/1 F5/1 A5/1 F5/1 "
    "E5/1 A5/1 C6/1 A5/1 "
    "F5/1 A5/1 C6/1 A5/1 "
    "G#5/1 B5/1 E5/2 "
    "F5/.5 E5/.5 D5/.5 E5/.5 F5/.5 A5/.5 D6/1 "
    "C6/.5 B5/.5 A5/.5 B5/.5 C6/.5 E6/.5 A5/1 "
    "A5/.5 C6/.5 F6/1 G5/.5 B5/.5 D6/1 "
    "E6/1 D6/.5 B5/.5 G#5/1 E5/1",
    "Dm/4 Am/4 F/4 E/4 Dm/4 Am/4 F/2 G/2 E/4"};
constexpr Section kGameReturn{
    "E5/.5 A5/.5 C6/.5 E6/.5 C6/.5 A5/.5 E5/.5 G5/.5 "
    "F5/.5 A5/.5 C6/.5 F6/.5 C6/.5 A5/.5 F5/.5 E5/.5 "
    "E5/.5 G5/.5 C6/.5 E6/.5 D6/.5 C6/.5 G5/.5 E5/.5 "
    "D5/.5 G5/.5 B5/.5 D6/.5 G6/1 r/1 "
    "A5/.5 A5/.5 E5/.5 A5/.5 C6/.5 A5/.5 E5/.5 G5/.5 "
    "F5/.5 F5/.5 C5/.5 F5/.5 A5/.5 F5/.5 C5/.5 E5/.5 "
    "G5/.5 B5/.5 D6/.5 B5/.5 G5/.5 B5/.5 D6/.5 E6/.5 "
    "E6/1 D6/.5 B5/.5 G#5/1 E5/1",
    kGameTheme.chords};

// Built on the first call and kept until the program ends, so the pointers tuneFor hands out stay
// valid.
const std::array<Tune, 3>& tunes() {
  static const std::array<Tune, 3> kTunes{{
      {"title.wav",
       120,
       {kTitleTheme, kTitleSecond, kTitleBridge, kTitleReturn},
       {softSquare(), 0.45, 0.18, true, false, false}},
      {"loop.wav",
       100,
       {kFryerTheme, kFryerSecond, kFryerBridge, kFryerReturn},
       {flute(), 0.5, 0.0, false, false, true}},
      {"minigame.wav",
       150,
       {kGameTheme, kGameSecond, kGameTheme, kGameBridge, kGameReturn},
       {brightSquare(), 0.32, 0.12, true, true, false}},
  }};
  return kTunes;
}

const Tune* tuneFor(std::string_view file) {
  for (const Tune& tune : tunes()) {
    if (file == tune.file) return &tune;
  }
  return nullptr;
}

}  // namespace

double musicSeconds(std::string_view file) {
  const Tune* tune = tuneFor(file);
  // Four sections are 32 bars or 128 beats: 64 seconds at 120 beats a minute, 76.8 at 100.
  return tune == nullptr ? 0 : barsOf(*tune) * 4 * 60.0 / tune->bpm;
}

std::optional<Samples> musicTrack(std::string_view file) {
  const Tune* tune = tuneFor(file);
  if (tune == nullptr) return std::nullopt;
  const double beat = 60.0 / tune->bpm;
  // The mix is exactly as long as the score, so the last notes' release folds onto the first beat.
  // The three players only add to it; finish must come last, as it scales the sum.
  Mix mix(musicSeconds(file), true);
  playMelody(mix, *tune, beat);
  playBand(mix, *tune, beat);
  playDrums(mix, *tune, beat);
  return mix.finish(0.7);
}

}  // namespace synth
