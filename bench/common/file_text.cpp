/*
 * Copies a file's stream buffer whole into a string, line breaks included.
 */
#include "file_text.h"

#include <fstream>
#include <sstream>

namespace bench_common {

std::string fileText(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bench_common
