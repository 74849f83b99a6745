#pragma once

#include "rules/growth_timing.h"
#include "state/slot_info.h"

#include <algorithm>

/// The fryer's rules without its nodes: what a put, a speed-up, a harvest and a collar do to
/// the slot records and the counters, and when a character is ripe or gone. The slot records
/// are the truth; the fryer screen's characters show what this says, and the balance
/// simulator plays the same rules on records of its own.
namespace fryer_model {

// --- Rules of one character's growth (no store). --------------------------------------------

/// The growth duration of a character of `baseSeconds` put now, under the speed-up running
/// now (`speedUp` its multiplier).
inline int putDuration(int baseSeconds, bool boostRunning, int speedUp) {
  return growth_timing::boostedDuration(baseSeconds, boostRunning, speedUp);
}

/// A growing character's duration once a speed-up of `speedUp` runs; never below a second.
inline int speedUpDuration(int baseSeconds, int speedUp) {
  return std::max(growth_timing::boostedDuration(baseSeconds, true, speedUp), 1);
}

/// The first second after its put at which a character of `duration` is ripe, by its stages;
/// the lifetime when it never ripens before it goes.
long firstRipeSecond(int duration);

/// Still short of ripe and not gone, `elapsed` seconds after its put.
bool isGrowing(const SlotInfo& record, long elapsed);

// --- The fryer as stored (main thread). ------------------------------------------------------

/// Puts `seed` into slot `slot` at game second `now`: draws the character for the seed, the
/// grow pattern and the LEVEL, times it under the speed-up running and writes its record.
SlotInfo put(int slot, SEEDTYPE seed, long now);

/// The growth duration of `character` under the speed-up running now.
int durationUnderRunningBoost(int character);

/// Writes a character's new duration into record `slot`, leaving the rest.
void storeDuration(int slot, int duration);

/// The harvest of `character` from `slot`: the record cleared, the character counted in the
/// collection and among those made. The reward to credit, in A-POINT.
int harvest(int slot, int character);

/// The collar of a gone character taken away: its record cleared.
void clearCollar(int slot);

/// Every record, with the initial ones stored first when the fryer holds none; each record's
/// slot index is its place in the array, which names its slot.
SlotRecords::Slots restore();

bool isOccupied(int slot);
bool isEmpty();

/// Announces that a character is ready at `deviceMoment` (device-clock seconds): kept as the
/// latest such moment, and registered with the host when notifications are on.
void announceReady(long deviceMoment);

/// A speed-up of `multiplier` bought at game second `now`, stored as the running boost.
void startBoost(int multiplier, long now);
/// No boost runs.
void endBoost();
/// A speed-up bought while no fryer screen runs: the boost is stored, and every character
/// still growing in the records grows at once at the new pace, from its own put.
void startBoostWithoutScreen(int multiplier, long now);

}  // namespace fryer_model
