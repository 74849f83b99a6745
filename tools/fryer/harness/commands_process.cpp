// Running the game: its process, frames, real-time pauses, the device clock and zone, background
// and foreground.
#include "command_sets.h"
#include "command_support.h"
#include "engine/device_clock.h"
#include "engine/random.h"
#include "session.h"

#include <chrono>
#include <memory>
#include <random>
#include <thread>

namespace harness {
namespace {

// Drives the life of the game process and the conditions it runs under: time, zone and random
// numbers. Commands that act on a live application first ask requireRunning and return its Outcome
// unchanged when there is none, while clock, zone and random commands make no such check and so
// can also come before launch. Time moves in separate ways here: by running frames, by moving the
// device clock alone, or by letting real time pass.
Outcome launch(Session& session, const Arguments&) { return session.launch(); }

// Shared by quit and kill, which differ in the flag alone: true commits the store, false drops the
// writes of the last frame. Ending a process that is not running is reported rather than ignored.
Outcome endProcess(Session& session, bool commitStore) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.endProcess(commitStore);
  return Outcome::held();
}

Outcome quit(Session& session, const Arguments&) { return endProcess(session, true); }
Outcome kill(Session& session, const Arguments&) { return endProcess(session, false); }

Outcome expectProcess(Session& session, const Arguments& args) {
  // These two words must stay the same as the choices registered for STATE, since the comparison
  // is on the text.
  const std::string found = session.isRunning() ? "running" : "ended";
  return Outcome::check(found == args.text(0), "the process " + args.text(0),
                        "the process " + found);
}

Outcome frames(Session& session, const Arguments& args) {
  session.runFrames(args.integer(0));
  return Outcome::held();
}

// Game time passes here through frames, unlike sleep, which runs none.
Outcome wait(Session& session, const Arguments& args) {
  session.runFor(args.number(0));
  return Outcome::held();
}

Outcome sleep(Session&, const Arguments& args) {
  // Blocks the calling thread, so nothing this thread drives moves on meanwhile; work on other
  // threads can.
  std::this_thread::sleep_for(std::chrono::duration<double>(args.number(0)));
  return Outcome::held();
}

// Takes an absolute time, where clockAdvance takes a difference: set 1000 and then advance 60
// leaves the clock at 1060.
Outcome clockSet(Session& session, const Arguments& args) {
  session.clock().set(args.number(0));
  return Outcome::held();
}

Outcome clockAdvance(Session& session, const Arguments& args) {
  session.clock().advance(args.number(0));
  return Outcome::held();
}

Outcome timeZone(Session&, const Arguments& args) {
  if (engine::DeviceClock::setTimeZone(args.text(0))) return Outcome::held();
  return Outcome::error("unknown time zone " + inQuotes(args.text(0)));
}

Outcome background(Session& session, const Arguments&) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.sendToBackground();
  return Outcome::held();
}

Outcome foreground(Session& session, const Arguments&) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  session.bringToForeground();
  return Outcome::held();
}

Outcome randomSeed(Session&, const Arguments& args) {
  // The cast keeps the low 32 bits, so 4294967296 seeds the same sequence as 0.
  engine::seedSharedRandom(static_cast<uint32_t>(args.integer(0)));
  return Outcome::held();
}

Outcome randomDevice(Session&, const Arguments& args) {
  // The generator is shared so that copies of the callable draw from one sequence; held by value,
  // each copy would repeat the same numbers. The callable owns it, which keeps it alive after this
  // command returns. Seed 5489 gives 3499211612 first, as the standard engine does.
  auto generator = std::make_shared<std::mt19937>(static_cast<uint32_t>(args.integer(0)));
  engine::setSystemRandomSource([generator] { return static_cast<uint32_t>((*generator)()); });
  return Outcome::held();
}

}  // namespace

void addProcessCommands(CommandTable& table) {
  table.add({"launch", {}, launch, "start the application as the platform would"});
  table.add({"quit", {}, quit, "end the process: commit the store, destroy everything, close"});
  table.add({"kill", {}, kill, "end the process as a crash: the last frame's writes are lost"});
  table.add({"expect process",
             {choice("STATE", {"running", "ended"})},
             expectProcess,
             "the game's process runs, or has ended (by quit, kill or by itself)"});
  // Sixty frames make one second of game time, so 90 frames match a wait of 1.5.
  table.add({"frames", {count("N")}, frames, "run N frames of 1/60 s"});
  table.add({"wait", {seconds("S")}, wait, "run frames for S seconds"});
  table.add({"sleep",
             {seconds("S")},
             sleep,
             "hold still for S seconds of real time: no frame, the device clock unmoved"});
  table.add(
      {"clock set", {number("UNIX")}, clockSet, "set the device clock (seconds since the epoch)"});
  table.add({"clock advance",
             {number("S")},
             clockAdvance,
             "move the device clock by S seconds without running frames"});
  table.add({"tz", {word("NAME")}, timeZone, "set the device time zone (IANA name)"});
  table.add({"background", {}, background, "send the application to the background"});
  table.add({"foreground", {}, foreground, "bring the application back from the background"});
  table.add({"random seed",
             {count("N")},
             randomSeed,
             "seed the shared random engine (each run starts with 5489)"});
  table.add({"random device",
             {count("N")},
             randomDevice,
             "the system random device gives a Mersenne Twister's values, seeded with N"});
}

}  // namespace harness
