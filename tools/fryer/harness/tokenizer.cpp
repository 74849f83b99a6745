/*
 * Splits a scenario line in one pass from left to right. `tokenizeLine` skips blanks and hands the
 * position to `readWord`, which moves it to the blank after the word or to the end of the line,
 * where the next round goes on.
 */
#include "tokenizer.h"

namespace harness {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

/// Reads one word from `line` at `pos` (not a blank) into `word`; false with `error` set
/// when a quote is left open or an escape is unknown.
bool readWord(std::string_view line, std::size_t& pos, std::string& word, std::string& error) {
  bool quoted = false;
  for (; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (!quoted && isBlank(c)) return true;
    // Quotes switch the mode and are not kept, so `""` yields an empty word.
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted && c == '\\') {
      // A backslash that ends the line is refused too. Columns count from 1: in `a "b\n"` the
      // backslash has index 4 and is reported at column 5. Outside quotes a backslash is an
      // ordinary character.
      if (pos + 1 >= line.size() || (line[pos + 1] != '"' && line[pos + 1] != '\\')) {
        error = "unknown escape in a quoted word at column " + std::to_string(pos + 1) +
                " (only \\\" and \\\\ are known)";
        return false;
      }
      word += line[++pos];
      continue;
    }
    word += c;
  }
  if (quoted) {
    error = "a quoted word is not closed";
    return false;
  }
  return true;
}

}  // namespace

TokenizedLine tokenizeLine(std::string_view line) {
  line = withoutLineEnd(line);
  TokenizedLine result;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (pos >= line.size()) break;
    if (result.words.empty() && line[pos] == '#') break;
    std::string word;
    std::string error;
    if (!readWord(line, pos, word, error)) {
      // An error drops the words already read, so half a line is not returned as a command.
      result.words.clear();
      result.error = error;
      break;
    }
    result.words.push_back(std::move(word));
  }
  return result;
}

}  // namespace harness
