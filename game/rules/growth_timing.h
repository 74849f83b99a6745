#pragma once

/// The arithmetic of a character's growth on the game clock (whole seconds).
namespace growth_timing {

/// A character not harvested this long after its seed went in runs off and leaves its collar.
inline constexpr long kLifetimeSeconds = 86400;
/// The last stage; a character can be harvested from it on.
inline constexpr int kFinalStage = 10;

/// The stage a character shows `elapsed` seconds after the put: the ceiling of
/// 9 x elapsed / duration in single precision, so stages 1-9 each last a ninth of the duration
/// and stage 10 begins once the whole duration has passed. A duration below 1 counts as 1; the
/// result never exceeds 1000 (anything above 10 only says "complete").
int stepAt(long elapsed, int duration);

/// The growth duration under the running speed-up: `base` divided by `multiplier` (integer
/// division) while a boost runs, else `base`. A multiplier below 1 counts as no boost.
int boostedDuration(int base, bool boostRunning, int multiplier);

/// Seconds a speed-up of `multiplier` started at game second `start` still runs at `now`:
/// the twentyfold lasts 600 s, the others a day. None when `start` is 0 or lies ahead.
long boostSecondsLeft(long start, int multiplier, long now);

}  // namespace growth_timing
