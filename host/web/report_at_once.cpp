// The page has one thread: a host result is reported at once, and the game's side posts it to
// the main thread's queue as it does for a phone's host thread.
#include "host_thread.h"

namespace desktop_host {

void reportFromHostThread(const std::function<void()>& report) { report(); }

}  // namespace desktop_host
