/*
 * Supplies engine::DeviceClock with scenario time, recomputed from a base and a frame count after
 * each change and published through one atomic.
 */
#include "virtual_clock.h"

#include "engine/device_clock.h"

namespace harness {

VirtualClock::VirtualClock(double start) : base_(start), now_(start) {}

void VirtualClock::install() {
  // The source captures this object, so uninstall must run before it is destroyed.
  engine::DeviceClock::setSource([this] { return now(); });
}

void VirtualClock::uninstall() { engine::DeviceClock::useSystemClock(); }

void VirtualClock::set(double seconds) {
  base_ = seconds;
  frames_ = 0;
  publish();
}

void VirtualClock::advance(double seconds) {
  base_ += seconds;
  publish();
}

void VirtualClock::stepFrame() {
  ++frames_;
  publish();
}

void VirtualClock::publish() { now_.store(base_ + static_cast<double>(frames_) * kFrameStep); }

}  // namespace harness
