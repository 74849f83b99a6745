/*
 * Cuts the text into lines, trims them and sorts them into entries or problems, both in file
 * order. Repeated keys are kept as separate entries, and a bad line does not stop the parse.
 */
#include "state/settings_text.h"

#include "engine/web_address.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isComment(std::string_view line) {
  return line.empty() || line.front() == '#' || line.front() == ';';
}

}  // namespace

SettingsText SettingsText::parse(std::string_view text, const std::string& fileName) {
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  SettingsText result;
  int lineIndex = 0;
  for (std::size_t start = 0; start <= text.size(); ++lineIndex) {
    const auto end = text.find('\n', start);
    const auto line =
        trimmed(text.substr(start, end == std::string_view::npos ? end : end - start));
    // With no further line break, start goes past text.size(), which ends the loop. A text that
    // ends in a line break takes one more pass over an empty line, which is skipped.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (isComment(line)) continue;

    // Only the first "=" splits the line, so "a = b=c" gives the value "b=c", and "a =" gives an
    // empty value.
    const auto equals = line.find('=');
    const auto key = trimmed(line.substr(0, equals));
    if (equals == std::string_view::npos || key.empty()) {
      result.problems.push_back(fileName + ":" + std::to_string(lineIndex + 1) +
                                ": expected \"key = value\", found \"" +
                                engine::WebAddress::forLog(line) + "\"");
      continue;
    }
    result.entries.push_back(
        {lineIndex + 1, std::string(key), std::string(trimmed(line.substr(equals + 1)))});
  }
  return result;
}
