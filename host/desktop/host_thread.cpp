/*
 * Starts a thread for the report and joins it at once, so a report that waits for the caller would
 * deadlock.
 */
#include "host_thread.h"

#include <thread>

namespace desktop_host {

void reportFromHostThread(const std::function<void()>& report) { std::thread(report).join(); }

}  // namespace desktop_host
