// Every effect of the game: what its moment is and how it sounds.
#include "sound/sound_effects.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace synth {

namespace {

// These helpers build a new Voice at each call, so an effect may change its own copy, as
// growthBurnt does, without touching the others.
Voice blip() { return {triangleWave(), 0.002, 0.03, 0.35, 0.025}; }
Voice pluck() { return {squareWave(7), 0.002, 0.07, 0.25, 0.05}; }
Voice sine() { return {{1.0}, 0.003, 0.05, 0.8, 0.04}; }
Voice flute() { return {{1.0, 0.25, 0.08}, 0.02, 0.1, 0.8, 0.1, 0.18, 5.5}; }
Voice brass() { return {sawWave(8), 0.015, 0.12, 0.7, 0.1}; }
Voice buzz() { return {squareWave(9), 0.004, 0.05, 0.6, 0.05}; }

// Turns a MIDI note number into the frequency that note and bell take. Effects such as click pass
// plain frequencies and skip this step.
double n(double midi) { return midiHz(midi); }

// Notes on a timeline: each starts `step` seconds after the one before.
void arpeggio(Mix& mix, double at, std::initializer_list<double> notes, double step, double ring,
              double gain) {
  // Note number i starts at `at` + i * `step`, so six notes with a step of 0.07 start between 0
  // and 0.35. A ring longer than the step lets the notes overlap.
  double t = at;
  for (const double pitch : notes) {
    mix.add(t, bell(n(pitch), ring), gain);
    t += step;
  }
}

Samples click() {
  Mix mix(0.09, false);
  mix.add(0, note(blip(), 1400, 1900, 0.035));
  mix.add(0.005, bell(2800, 0.07, 0.2), 0.25);
  return mix.finish(0.7);
}

// The tone falls from 760 to 520 where click rises, which tells the two apart by ear.
Samples cancelClick() {
  Mix mix(0.1, false);
  mix.add(0, note(blip(), 760, 520, 0.05));
  return mix.finish(0.6);
}

Samples seedIn() {
  Mix mix(0.45, false);
  mix.add(0, note(sine(), 950, 260, 0.07));
  mix.add(0.05, noiseSweep(0.38, 3200, 1600, 0.03, 3), 0.35);
  return mix.finish(0.75);
}

Samples harvest() {
  Mix mix(0.55, false);
  // The two plucks repeat the first two bells of the arpeggio in pitch and time (0 and 0.08) and
  // sharpen their start; the third bell, at 0.16, sounds alone.
  mix.add(0, note(pluck(), n(88), 0.07), 0.35);
  mix.add(0.08, note(pluck(), n(95), 0.12), 0.35);
  arpeggio(mix, 0, {88, 95, 100}, 0.08, 0.4, 0.8);
  return mix.finish(0.8);
}

Samples pageTurn() {
  Mix mix(0.26, false);
  mix.add(0, noiseSweep(0.24, 700, 3600, 0.1, 9));
  return mix.finish(0.5);
}

Samples lucky() {
  Mix mix(1.4, false);
  arpeggio(mix, 0, {84, 88, 91, 96, 100, 103}, 0.07, 0.7, 0.7);
  // After the run ends on 103, eight bells alternate between 103 for even i and 108 for odd i,
  // from 0.5 to 0.85 seconds.
  for (int i = 0; i < 8; ++i) mix.add(0.5 + i * 0.05, bell(n(i % 2 ? 108 : 103), 0.3), 0.25);
  mix.add(0.42, note(brass(), n(72), 0.5), 0.2);
  mix.add(0.42, note(brass(), n(76), 0.5), 0.15);
  return mix.finish(0.8);
}

// The spoken samples are made first because their count decides the length of the mix: their
// duration in seconds plus 0.02 of room at the end.
Samples voice(const char* words, double pitch, double syllable) {
  const Samples spoken = babble(words, pitch, syllable);
  Mix mix(static_cast<double>(spoken.size()) / kRate + 0.02, false);
  mix.add(0, spoken);
  return mix.finish(0.8);
}

Samples wallpaperGift() {
  Mix mix(1.1, false);
  double t = 0;
  for (const auto& [pitch, length] : std::initializer_list<std::pair<double, double>>{
           {79.0, 0.11}, {84.0, 0.11}, {88.0, 0.11}, {91.0, 0.5}}) {
    mix.add(t, note(brass(), n(pitch), length), 0.5);
    mix.add(t, bell(n(pitch + 12), length + 0.3), 0.4);
    // Each note starts 0.02 seconds after the one before has ended, at 0, 0.13, 0.26 and 0.39. The
    // arpeggio's fixed start of 0.4 goes with the last of these, so it has to move when the
    // lengths change.
    t += length + 0.02;
  }
  arpeggio(mix, 0.4, {96, 100, 103, 108}, 0.05, 0.4, 0.2);
  return mix.finish(0.8);
}

Samples growthFront() {
  Mix mix(0.4, false);
  mix.add(0, note(blip(), 480, 1250, 0.12));
  // The bell enters at 0.11, just before the glide ends at 0.12, so that no gap is heard between
  // them.
  mix.add(0.11, bell(n(91), 0.3), 0.6);
  return mix.finish(0.75);
}

Samples growthBack() {
  Mix mix(0.4, false);
  mix.add(0, note(blip(), 600, 920, 0.06));
  mix.add(0.09, note(blip(), 820, 1350, 0.08));
  // The second glide runs from 0.09 for 0.08 seconds, so the bell takes over exactly where it
  // ends.
  mix.add(0.17, bell(n(93), 0.22), 0.5);
  return mix.finish(0.75);
}

Samples growthBurnt() {
  Mix mix(0.55, false);
  // A sine voice with a stronger, faster vibrato for this effect alone; both fields must be set
  // before note uses the voice.
  Voice boing = sine();
  boing.vibratoDepth = 1.2;
  boing.vibratoRate = 14;
  mix.add(0, note(boing, 280, 620, 0.22));
  mix.add(0.05, noiseSweep(0.45, 2600, 1400, 0.05, 21), 0.3);
  return mix.finish(0.75);
}

Samples growthGolden() {
  Mix mix(0.9, false);
  arpeggio(mix, 0, {84, 86, 88, 91, 93, 96, 98, 100, 103}, 0.035, 0.5, 0.6);
  // The nine notes above are 0.035 apart and the last starts at 0.28, so this higher bell follows
  // as the next step of the run.
  mix.add(0.3, bell(n(108), 0.5), 0.35);
  return mix.finish(0.8);
}

Samples levelUp() {
  Mix mix(1.5, false);
  double t = 0;
  for (const double pitch : {72.0, 76.0, 79.0}) {
    mix.add(t, note(brass(), n(pitch), 0.09), 0.5);
    t += 0.1;
  }
  // These notes form a chord, so t does not advance. It stays at 0.3 after the three leading
  // notes, and the arpeggio and snare below share that start.
  for (const double pitch : {72.0, 76.0, 79.0, 84.0}) {
    mix.add(t, note(brass(), n(pitch), 0.6), 0.3);
  }
  arpeggio(mix, t, {84, 88, 91, 96, 100}, 0.05, 0.8, 0.35);
  mix.add(t, snare(0.3), 0.3);
  return mix.finish(0.85);
}

Samples wrongTap() {
  Mix mix(0.5, false);
  mix.add(0, note(buzz(), 311, 0.11), 0.6);
  // The lower second buzz starts at 0.15, leaving 0.04 seconds of silence after the first so that
  // two separate beats are heard.
  mix.add(0.15, note(buzz(), 233, 0.24), 0.6);
  return mix.finish(0.6);
}

Samples collectionComplete() {
  Mix mix(2.6, false);
  double t = 0;
  for (const auto& [pitch, length] : std::initializer_list<std::pair<double, double>>{
           {79.0, 0.12}, {79.0, 0.12}, {79.0, 0.12}, {84.0, 0.5}, {88.0, 0.24}, {91.0, 0.9}}) {
    mix.add(t, note(brass(), n(pitch), length), 0.5);
    mix.add(t, note(brass(), n(pitch - 12), length), 0.25);
    t += length + 0.03;
  }
  // The drum times are written out and do not follow t. The melody notes start at 0, 0.15, 0.3,
  // 0.45, 0.98 and 1.25: the second kick falls on the fourth note, and the group at 1.2 leads into
  // the last. A change of note lengths means changing these too.
  mix.add(0, kick(), 0.5);
  mix.add(0.45, kick(), 0.5);
  mix.add(1.2, kick(), 0.6);
  mix.add(1.2, noiseSweep(1.2, 9000, 5000, 0.005, 33), 0.35);
  arpeggio(mix, 1.2, {96, 100, 103, 108, 103, 108}, 0.08, 0.6, 0.3);
  return mix.finish(0.85);
}

Samples timeOver() {
  Mix mix(1.1, false);
  mix.add(0, note(flute(), n(84), 0.25), 0.6);
  mix.add(0.3, note(flute(), n(79), n(77), 0.55), 0.6);
  mix.add(0.3, bell(n(67), 0.7), 0.3);
  return mix.finish(0.75);
}

Samples countDown() {
  Mix mix(0.22, false);
  mix.add(0, note(pluck(), n(81), 0.12));
  return mix.finish(0.6);
}

Samples bigBanner() {
  Mix mix(2.9, false);
  for (int i = 0; i < 28; ++i) {
    // The squared term pulls the early hits forward, and its effect fades towards the end: hit 1
    // falls at about 0.036 seconds, hit 14 at 0.72 and hit 27 at about 1.54. The whole roll
    // therefore stays ahead of the crash at 1.65, while its gain climbs from 0.15 to about 0.39.
    const double at = 1.6 * (1 - (28 - i) / 28.0 * (28 - i) / 28.0 * 0.4) * i / 28.0;
    mix.add(at, snare(0.12), 0.15 + 0.25 * i / 28.0);
  }
  mix.add(0, noiseSweep(1.6, 500, 5000, 1.2, 41), 0.2);
  mix.add(1.65, kick(0.4), 0.7);
  mix.add(1.65, noiseSweep(1.2, 9000, 4000, 0.003, 43), 0.45);
  for (const double pitch : {72.0, 76.0, 79.0, 84.0}) {
    mix.add(1.65, note(brass(), n(pitch), 0.8), 0.22);
  }
  return mix.finish(0.8);
}

Samples speedUpEnd() {
  Mix mix(0.9, false);
  // The notes run downwards, and the sine below glides down with them, so the effect sounds like
  // something slowing.
  arpeggio(mix, 0, {91, 88, 84, 79}, 0.1, 0.45, 0.6);
  mix.add(0.05, note(sine(), 820, 300, 0.45), 0.25);
  return mix.finish(0.7);
}

Samples miniGameStart() {
  Mix mix(0.7, false);
  mix.add(0, note(flute(), n(96), 0.12), 0.5);
  // The chord, kick and hat all start at 0.12, the moment the flute's short lead-in ends.
  for (const double pitch : {84.0, 88.0, 91.0}) mix.add(0.12, note(brass(), n(pitch), 0.3), 0.3);
  mix.add(0.12, kick(), 0.5);
  mix.add(0.12, hat(), 0.4);
  return mix.finish(0.8);
}

Samples miniGameEnd() {
  Mix mix(1.3, false);
  arpeggio(mix, 0, {84, 88, 91, 88, 96}, 0.09, 0.5, 0.6);
  // The chord starts at 0.45, one step of 0.09 after the arpeggio's fifth and last note at 0.36.
  for (const double pitch : {84.0, 88.0, 91.0, 96.0})
    mix.add(0.45, note(brass(), n(pitch), 0.5), 0.2);
  return mix.finish(0.8);
}

// The maker is a plain function pointer without arguments, so a greeting needs a small function of
// its own to fix its word, pitch and syllable length.
struct Effect {
  const char* file;
  Samples (*make)();
};

// Greetings of the shop clerk: the syllables of the word each file says.
Samples welcome() { return voice("irashaimase", 430, 0.11); }
// The high and low versions say the same word; the high one also has shorter syllables, so they
// differ in pace as well as pitch.
Samples hereYouGoHigh() { return voice("omachidoosama", 440, 0.1); }
Samples hereYouGoLow() { return voice("omachidoosama", 360, 0.12); }
Samples takeAwayHigh() { return voice("omochikaeri", 450, 0.1); }
Samples takeAwayLow() { return voice("omochikaeri", 370, 0.12); }
Samples certainly() { return voice("kashikomarimashita", 410, 0.09); }
Samples hello() { return voice("konnichiwa", 440, 0.12); }

// The names must match the manifest's file names exactly, extension included. Keep the array's
// size equal to the number of rows: too many rows do not compile, and too few would leave entries
// with null pointers for soundEffect to compare.
constexpr std::array<Effect, 27> kEffects{{
    {"click.wav", click},
    {"click2.wav", cancelClick},
    {"in.wav", seedIn},
    {"get.mp3", harvest},
    {"page.wav", pageTurn},
    {"lucky.wav", lucky},
    {"a_ira2.wav", welcome},
    {"a_omachi1.mp3", hereYouGoHigh},
    {"a_omachi2.mp3", hereYouGoLow},
    {"a_omochi1.mp3", takeAwayHigh},
    {"a_omochi2.mp3", takeAwayLow},
    {"a_kashiko2.wav", certainly},
    {"a_konnichiwa2.wav", hello},
    {"wpaper.mp3", wallpaperGift},
    {"growth1.mp3", growthFront},
    {"growth2.mp3", growthBack},
    {"growth3.mp3", growthBurnt},
    {"growth4.mp3", growthGolden},
    {"levelup.wav", levelUp},
    {"tsuuchi.wav", wrongTap},
    {"complete.wav", collectionComplete},
    {"timeover.wav", timeOver},
    {"countdown.wav", countDown},
    {"dekatelop.wav", bigBanner},
    {"speedupend.mp3", speedUpEnd},
    {"minigamestart.wav", miniGameStart},
    {"minigameend.wav", miniGameEnd},
}};

}  // namespace

// Samples are made afresh at each call, and only for the matching row; nothing is cached here. The
// comparison is case-sensitive, and a name not in the table gives nothing.
std::optional<Samples> soundEffect(std::string_view file) {
  for (const auto& effect : kEffects) {
    if (file == effect.file) return effect.make();
  }
  return std::nullopt;
}

}  // namespace synth
