#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

/// The words of one scenario line, or why it cannot be split.
struct TokenizedLine {
  /// Empty for a blank line or a comment.
  std::vector<std::string> words;
  /// Set when a quoted word is not closed or holds an unknown escape.
  std::optional<std::string> error;
};

/// Splits one line of a scenario into words. Words are separated by blanks and tabs; a line
/// whose first word starts with "#" is a comment ("#N" later on the line is a word). Double
/// quotes enclose text with blanks or "#" and may sit inside a word (`text:"a b"` is one
/// word); inside them `\"` is a quote and `\\` a backslash. A trailing carriage return is
/// ignored.
TokenizedLine tokenizeLine(std::string_view line);

}  // namespace harness
