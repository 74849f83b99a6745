#pragma once

#include "outcome.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace harness {

class Session;

/// What one parameter of a command accepts.
enum class ParamType {
  Word,     ///< any word
  Integer,  ///< a whole decimal number, maybe negative
  Count,    ///< a whole decimal number, 0 or more
  Number,   ///< a decimal number, maybe with a fraction, maybe negative
  Seconds,  ///< a decimal number, 0 or more
  Choice,   ///< one of `choices`
};

struct Param {
  std::string name;  ///< as the usage shows it: "X", "NAME"
  ParamType type = ParamType::Word;
  std::vector<std::string> choices;  ///< for Choice
  bool optional = false;             ///< may be left out (only at the end)
  bool repeated = false;             ///< takes every word left, none included (only last)
};

// Parameters as the command tables write them.
Param word(std::string name);
Param integer(std::string name);
Param count(std::string name);
Param number(std::string name);
Param seconds(std::string name);
Param choice(std::string name, std::vector<std::string> choices);
/// `param`, which may be left out at the end of a line.
Param optional(Param param);
/// `param`, taking every word left (none included).
Param repeated(Param param);

/// One argument of a line, checked against its parameter.
struct Argument {
  std::string text;
  double number = 0;    ///< for Number, Seconds, Integer and Count
  int64_t integer = 0;  ///< for Integer and Count
};

/// The arguments of a line in parameter order; a repeated parameter's words come last.
class Arguments {
 public:
  explicit Arguments(std::vector<Argument> values) : values_(std::move(values)) {}
  std::size_t size() const { return values_.size(); }
  bool has(std::size_t i) const { return i < values_.size(); }
  const std::string& text(std::size_t i) const { return values_.at(i).text; }
  double number(std::size_t i) const { return values_.at(i).number; }
  int64_t integer(std::size_t i) const { return values_.at(i).integer; }
  /// The words from `first` on.
  std::vector<std::string> textsFrom(std::size_t first) const;

 private:
  std::vector<Argument> values_;
};

using Handler = std::function<Outcome(Session&, const Arguments&)>;

/// One command of the scenario language: its name (one or more words, "expect store"), the
/// shape of its arguments and what it does.
struct CommandSpec {
  std::string name;
  std::vector<Param> params;
  Handler handler;
  std::string summary;  ///< one line for the list of commands

  /// "drag X1 Y1 X2 Y2 [S]".
  std::string usage() const;
};

/// A command found for a line, with its checked arguments.
struct ResolvedCommand {
  const CommandSpec* spec = nullptr;
  Arguments arguments{{}};
};

/// Every command of the language. Commands sharing a name are tried in the order added; the
/// longest name that begins the line wins ("expect store" over "expect").
class CommandTable {
 public:
  void add(CommandSpec spec);
  /// The command of a line's words, or why there is none (unknown name, wrong arguments).
  std::optional<ResolvedCommand> resolve(const std::vector<std::string>& words,
                                         std::string& why) const;
  const std::vector<CommandSpec>& commands() const { return commands_; }

 private:
  std::vector<CommandSpec> commands_;
};

/// Checks `words` against `params`; the arguments, or why they do not fit.
std::optional<Arguments> matchArguments(const std::vector<Param>& params,
                                        const std::vector<std::string>& words, std::string& why);

/// A decimal number filling the whole word (no blanks, no "inf" or "nan").
std::optional<double> parseNumber(const std::string& word);
/// A whole decimal number filling the whole word.
std::optional<int64_t> parseInteger(const std::string& word);

}  // namespace harness
