#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace balance {

/// The tool with its arguments (without the program name): simulates, writes the CSV, the
/// plots and the table into the output folder and prints the table. Every file is written
/// under a temporary name and renamed once all are complete, so a failed run leaves none of
/// them behind. Returns the exit status: 0, 1 when the output cannot be written, 2 for bad
/// arguments.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace balance
