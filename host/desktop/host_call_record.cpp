/*
 * Joins a recorded call into one line; without arguments it is the bare name, with no trailing
 * blank.
 */
#include "host_call_record.h"

namespace desktop_host {

std::string HostCall::text() const {
  std::string out = name;
  for (const auto& arg : args) out += " " + arg;
  return out;
}

}  // namespace desktop_host
