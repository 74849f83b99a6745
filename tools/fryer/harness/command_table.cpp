/*
 * Turns the words of a scenario line into a command and its checked arguments. The table first
 * finds the longest command name that begins the line, then tries each command of that name length
 * against the words after it, and the first whose parameters fit wins. Matching walks parameters
 * and words side by side and checks each word by its parameter's type. Failures come back as an
 * empty optional with the reason in `why`, and nothing here runs the handler.
 */
#include "command_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace harness {
namespace {

// Counts blanks, so the words of a name must be parted by single ones: "expect store" has one and
// counts 2.
std::size_t nameWordCount(const std::string& name) {
  return static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1;
}

// Compares whole words, so "expect" does not begin a line starting with "expected". A name with
// more words than the line fails too.
bool nameBegins(const std::string& name, const std::vector<std::string>& words) {
  std::istringstream parts(name);
  std::string part;
  std::size_t i = 0;
  while (parts >> part) {
    if (i >= words.size() || words[i] != part) return false;
    ++i;
  }
  return true;
}

std::string joinChoices(const std::vector<std::string>& choices) {
  std::string text;
  for (const auto& choice : choices) text += (text.empty() ? "" : "|") + choice;
  return text;
}

// Brackets mark what may be left out: a repeated parameter X shows as "[X ...]", a choice of on
// and off as "on|off".
std::string paramUsage(const Param& param) {
  std::string text = param.type == ParamType::Choice ? joinChoices(param.choices) : param.name;
  if (param.repeated) text += " ...";
  return param.optional || param.repeated ? "[" + text + "]" : text;
}

// Returns the problem, or nothing when the word fits. The numeric fields are filled on the way;
// for a word or a choice they stay 0.
std::optional<std::string> checkArgument(const Param& param, Argument& argument) {
  const std::string& word = argument.text;
  switch (param.type) {
    case ParamType::Word:
      return std::nullopt;
    case ParamType::Choice:
      if (std::find(param.choices.begin(), param.choices.end(), word) != param.choices.end()) {
        return std::nullopt;
      }
      return param.name + " must be one of " + joinChoices(param.choices) + ", not \"" + word +
             "\"";
    case ParamType::Integer:
    case ParamType::Count: {
      auto value = parseInteger(word);
      if (!value) return param.name + " must be a whole number, not \"" + word + "\"";
      if (param.type == ParamType::Count && *value < 0) {
        return param.name + " must not be negative";
      }
      argument.integer = *value;
      // Whole numbers fill both fields, so a handler may read either one.
      argument.number = static_cast<double>(*value);
      return std::nullopt;
    }
    case ParamType::Number:
    case ParamType::Seconds: {
      auto value = parseNumber(word);
      if (!value) return param.name + " must be a decimal number, not \"" + word + "\"";
      if (param.type == ParamType::Seconds && *value < 0) {
        return param.name + " must not be negative";
      }
      argument.number = *value;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

Param word(std::string name) { return Param{std::move(name), ParamType::Word, {}, false, false}; }
Param integer(std::string name) {
  return Param{std::move(name), ParamType::Integer, {}, false, false};
}
Param count(std::string name) { return Param{std::move(name), ParamType::Count, {}, false, false}; }
Param number(std::string name) {
  return Param{std::move(name), ParamType::Number, {}, false, false};
}
Param seconds(std::string name) {
  return Param{std::move(name), ParamType::Seconds, {}, false, false};
}
Param choice(std::string name, std::vector<std::string> choices) {
  return Param{std::move(name), ParamType::Choice, std::move(choices), false, false};
}
Param optional(Param param) {
  param.optional = true;
  return param;
}
Param repeated(Param param) {
  param.repeated = true;
  return param;
}

// A `first` past the end gives an empty list, as when a repeated parameter took no words.
std::vector<std::string> Arguments::textsFrom(std::size_t first) const {
  std::vector<std::string> texts;
  for (std::size_t i = first; i < values_.size(); ++i) texts.push_back(values_[i].text);
  return texts;
}

std::string CommandSpec::usage() const {
  std::string text = name;
  for (const auto& param : params) text += " " + paramUsage(param);
  return text;
}

std::optional<Arguments> matchArguments(const std::vector<Param>& params,
                                        const std::vector<std::string>& words, std::string& why) {
  std::vector<Argument> values;
  std::size_t next = 0;
  for (const Param& param : params) {
    // A repeated parameter takes all that is left: with 5 words and `next` at 2 it wants 3, and
    // with none left it wants 0 and adds no values.
    const std::size_t wanted = param.repeated ? words.size() - std::min(next, words.size()) : 1;
    if (next >= words.size() && !param.repeated) {
      // The words have run out, so the parameters after this one are not looked at. The handler
      // sees the shorter list through Arguments::has.
      if (param.optional) break;
      why = "missing " + param.name;
      return std::nullopt;
    }
    for (std::size_t i = 0; i < wanted; ++i, ++next) {
      Argument argument{words[next]};
      if (auto problem = checkArgument(param, argument)) {
        why = *problem;
        return std::nullopt;
      }
      values.push_back(std::move(argument));
    }
  }
  if (next < words.size()) {
    why = "unexpected \"" + words[next] + "\"";
    return std::nullopt;
  }
  return Arguments(std::move(values));
}

void CommandTable::add(CommandSpec spec) { commands_.push_back(std::move(spec)); }

std::optional<ResolvedCommand> CommandTable::resolve(const std::vector<std::string>& words,
                                                     std::string& why) const {
  std::size_t longest = 0;
  // For "expect store X", both "expect" (1) and "expect store" (2) begin the line, so `longest`
  // ends at 2.
  for (const auto& spec : commands_) {
    if (nameBegins(spec.name, words)) longest = std::max(longest, nameWordCount(spec.name));
  }
  if (longest == 0) {
    why = words.empty() ? "empty line" : "unknown command \"" + words.front() + "\"";
    return std::nullopt;
  }
  // Some name of `longest` words matched, so the line has at least that many.
  const std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(longest),
                                      words.end());
  std::string problems;
  for (const auto& spec : commands_) {
    if (nameWordCount(spec.name) != longest || !nameBegins(spec.name, words)) continue;
    std::string problem;
    if (auto arguments = matchArguments(spec.params, rest, problem)) {
      // The pointer leads into the table's own vector, and a later add may move the specs. Use the
      // result before adding more commands.
      return ResolvedCommand{&spec, std::move(*arguments)};
    }
    // Commands that share a name each leave their reason and usage, so the message shows every
    // form that was tried.
    problems += (problems.empty() ? "" : "; ") + problem + " (usage: " + spec.usage() + ")";
  }
  why = problems;
  return std::nullopt;
}

#ifdef __EMSCRIPTEN__
// The browser's C++ library has no floating-point from_chars: the same fixed notation (a minus
// sign, digits, at most one point) checked here and read by strtod.
std::optional<double> parseNumber(const std::string& word) {
  bool digits = false;
  bool point = false;
  // "5.", ".5" and "-5" pass, while "-" and "." have no digit and are turned down below.
  for (std::size_t i = word.starts_with('-') ? 1 : 0; i < word.size(); ++i) {
    if (word[i] >= '0' && word[i] <= '9') {
      digits = true;
    } else if (word[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  const double value = digits ? std::strtod(word.c_str(), nullptr) : 0;
  if (!digits || !std::isfinite(value)) return std::nullopt;
  return value;
}
#else
std::optional<double> parseNumber(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value, std::chars_format::fixed);
  // The fixed format stops "1e3" at the e, short of `end`. "inf" and "nan" do parse, so the finite
  // check is what rejects them.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}
#endif

std::optional<int64_t> parseInteger(const std::string& word) {
  int64_t value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // Rejects "12x", where reading stops early, "+5", since from_chars takes no plus sign, and
  // values too large for 64 bits.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace harness
