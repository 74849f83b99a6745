#pragma once

#include <string>

namespace bench_common {

/// The whole text of the file at `path`; empty when it cannot be read.
std::string fileText(const char* path);

}  // namespace bench_common
