/*
 * Extracts a small set of visual properties from a stylesheet: page and card backgrounds, border,
 * text and link colours, line height and heading looks. The text is cut to a size limit, stripped
 * of comments and split into a map from selector to declarations, with custom properties gathered
 * separately. Lookups then match a selector by its exact lower-case text, substitute var()
 * references and pass the value to small parsers for colours and lengths. There is no cascade by
 * specificity and no inheritance: a later declaration replaces an earlier one. A value that cannot
 * be parsed yields nothing, which generally leaves the style's default in place.
 */
#include "page_style.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kPixelsPerRem = 16;
/// var() inside var() is followed this deep at most.
constexpr int kMaxVarDepth = 8;
// Blocks skipped for starting with @ count towards this limit too.
constexpr std::size_t kMaxRules = 2000;

using Declarations = std::map<std::string, std::string>;

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An unclosed comment discards everything after it. Nothing is put in a comment's place, so the
// text on both sides is joined.
std::string withoutComments(std::string_view css) {
  std::string out;
  for (std::size_t i = 0; i < css.size();) {
    if (css.compare(i, 2, "/*") == 0) {
      const std::size_t end = css.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      i = end + 2;
      continue;
    }
    out += css[i++];
  }
  return out;
}

/// The index just past the block that opens at `open` (a '{'), or the end.
std::size_t pastBlock(std::string_view css, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < css.size(); ++i) {
    if (css[i] == '{') ++depth;
    // The depth reaches zero at the brace matching the first one, so nested blocks are passed
    // over: for "{a{b}c}" the result is 7, not 5.
    if (css[i] == '}' && --depth == 0) return i + 1;
  }
  return css.size();
}

// Splits at semicolons, then at the first colon, so a value may contain further colons. Pieces
// without a colon are ignored, and a repeated name keeps its last value.
Declarations readDeclarations(std::string_view body) {
  Declarations out;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(';', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view item = body.substr(start, end - start);
    const std::size_t colon = item.find(':');
    if (colon != std::string_view::npos) {
      std::string name(trim(item.substr(0, colon)));
      // Custom property names are case-sensitive in CSS, so "--Main" is kept as written while
      // "Color" becomes "color".
      if (!name.starts_with("--")) name = lower(name);
      out[name] = std::string(trim(item.substr(colon + 1)));
    }
    start = end + 1;
  }
  return out;
}

/// Every rule of the selectors the view knows, merged in order; custom properties of any rule.
struct Sheet {
  std::map<std::string, Declarations> bySelector;
  Declarations variables;
};

Sheet readSheet(std::string_view css) {
  Sheet sheet;
  std::size_t at = 0;
  for (std::size_t rules = 0; at < css.size() && rules < kMaxRules; ++rules) {
    const std::size_t open = css.find('{', at);
    if (open == std::string_view::npos) break;
    const std::string_view selectors = trim(css.substr(at, open - at));
    const std::size_t end = pastBlock(css, open);
    at = end;
    // The whole block is skipped, including rules nested in it, so the contents of a media query
    // never reach the sheet.
    if (selectors.starts_with('@')) continue;
    const Declarations declarations =
        readDeclarations(css.substr(open + 1, std::max(open + 1, end - 1) - open - 1));
    // Custom properties go into one table whatever their selector, and the last definition in the
    // text wins for the entire page.
    for (const auto& [name, value] : declarations) {
      if (name.starts_with("--")) sheet.variables[name] = value;
    }
    std::size_t from = 0;
    // Each selector of a list receives its own copy, so "h1, H2" fills the entries "h1" and "h2".
    // A descendant selector such as "body p" is one key of its own and does not affect "body".
    while (from <= selectors.size()) {
      std::size_t comma = selectors.find(',', from);
      if (comma == std::string_view::npos) comma = selectors.size();
      Declarations& merged = sheet.bySelector[lower(trim(selectors.substr(from, comma - from)))];
      for (const auto& [name, value] : declarations) merged[name] = value;
      from = comma + 1;
    }
  }
  return sheet;
}

// Replaces the first var() and scans the new text again, so references brought in by a replacement
// are followed as well. With no --c defined, "4px solid var(--c, #fff)" becomes "4px solid #fff".
// The depth rises with every substitution, which also ends a property that refers to itself.
std::string resolved(std::string value, const Declarations& variables, int depth = 0) {
  const std::size_t at = value.find("var(");
  if (at == std::string::npos || depth >= kMaxVarDepth) return value;
  const std::size_t close = value.find(')', at);
  if (close == std::string::npos) return value;
  const std::string_view inside = std::string_view(value).substr(at + 4, close - at - 4);
  const std::size_t comma = inside.find(',');
  const std::string name(trim(inside.substr(0, comma)));
  const auto found = variables.find(name);
  const std::string replacement = found != variables.end() ? found->second
                                  : comma != std::string_view::npos
                                      ? std::string(trim(inside.substr(comma + 1)))
                                      : std::string();
  return resolved(value.substr(0, at) + replacement + value.substr(close + 1), variables,
                  depth + 1);
}

std::optional<float> number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The entire text must be a number, so "12px" and an empty string are refused. The finite check
  // is needed because from_chars also accepts "inf" and "nan".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Rounds before clamping: 127.5 becomes 128, 300 becomes 255 and -5 becomes 0.
uint8_t channel(float value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

std::optional<Color4B> hexColour(std::string_view hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // Checking the digits first means the arithmetic below never meets the -1 that marks a bad
  // character.
  for (char c : hex) {
    if (digit(c) < 0) return std::nullopt;
  }
  if (hex.size() == 3) {
    // Multiplying by 17 doubles the digit as CSS shorthand requires: 8 becomes 136, the same as
    // "88".
    return Color4B{uint8_t(digit(hex[0]) * 17), uint8_t(digit(hex[1]) * 17),
                   uint8_t(digit(hex[2]) * 17), 255};
  }
  if (hex.size() == 6) {
    auto pair = [&](std::size_t i) { return uint8_t(digit(hex[i]) * 16 + digit(hex[i + 1])); };
    return Color4B{pair(0), pair(2), pair(4), 255};
  }
  return std::nullopt;
}

std::optional<Color4B> functionalColour(std::string_view args) {
  std::vector<float> parts;
  std::size_t from = 0;
  // Reading stops at five parts, enough for the count check to refuse an overlong list without
  // parsing the rest. A trailing comma gives an empty last part, which is refused as a number.
  while (from <= args.size() && parts.size() < 5) {
    std::size_t comma = args.find(',', from);
    if (comma == std::string_view::npos) comma = args.size();
    const std::optional<float> value = number(trim(args.substr(from, comma - from)));
    if (!value) return std::nullopt;
    parts.push_back(*value);
    from = comma + 1;
  }
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  // Alpha is written from 0 to 1, unlike the other channels: 0.5 gives 127.5, stored as 128.
  const float alpha = parts.size() == 4 ? parts[3] * 255 : 255;
  return Color4B{channel(parts[0]), channel(parts[1]), channel(parts[2]), channel(alpha)};
}

/// One colour token: "#fff", "#4a2c17", "rgb(1, 2, 3)", "rgba(1, 2, 3, 0.5)", "white" ...
std::optional<Color4B> colour(std::string_view token) {
  const std::string text = lower(trim(token));
  if (text.starts_with('#')) return hexColour(std::string_view(text).substr(1));
  for (const char* function : {"rgba(", "rgb("}) {
    if (text.starts_with(function) && text.ends_with(')')) {
      const std::size_t open = std::string_view(function).size();
      return functionalColour(std::string_view(text).substr(open, text.size() - open - 1));
    }
  }
  if (text == "white") return Color4B{255, 255, 255, 255};
  if (text == "black") return Color4B{0, 0, 0, 255};
  if (text == "transparent") return Color4B{0, 0, 0, 0};
  return std::nullopt;
}

/// The words of a value, a function call with its arguments counting as one.
std::vector<std::string_view> words(std::string_view value) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    const std::size_t start = i;
    int depth = 0;
    // Whitespace inside parentheses does not end a word, so "1px solid rgb(1, 2, 3)" yields three.
    // The results are views and must not outlive the text they came from.
    while (i < value.size() && (depth > 0 || !std::isspace(static_cast<unsigned char>(value[i])))) {
      if (value[i] == '(') ++depth;
      if (value[i] == ')') --depth;
      ++i;
    }
    if (i > start) out.push_back(value.substr(start, i - start));
  }
  return out;
}

/// The first word of `value` that is a colour (the colour of a shorthand such as background).
std::optional<Color4B> firstColour(std::string_view value) {
  for (std::string_view word : words(value)) {
    if (auto c = colour(word)) return c;
  }
  return std::nullopt;
}

/// A length in CSS pixels: "4px", "1.5rem", "1.2em" (of the base size), "150%" (of it).
std::optional<float> length(std::string_view text) {
  text = trim(text);
  struct Unit {
    std::string_view suffix;
    float pixels;
  };
  // "rem" has to be tried before "em": "2rem" ends with both, and removing just "em" would leave
  // "2r", which is no number. A percentage is taken of 16 pixels, so "150%" is 24.
  for (const Unit unit : {Unit{"rem", kPixelsPerRem}, Unit{"em", kPixelsPerRem}, Unit{"px", 1.0f},
                          Unit{"%", kPixelsPerRem / 100}}) {
    if (text.ends_with(unit.suffix)) {
      if (auto value = number(text.substr(0, text.size() - unit.suffix.size()))) {
        return *value * unit.pixels;
      }
      return std::nullopt;
    }
  }
  // Zero is the one length accepted without a unit.
  return text == "0" ? std::optional<float>(0) : std::nullopt;
}

/// The width and colour of a border shorthand ("4px solid #4a2c17").
void border(std::string_view value, float& width, std::optional<Color4B>& colourOut) {
  // Words may come in any order, and one that is neither a length nor a colour, such as "solid",
  // is passed over. Outputs with no matching word keep the caller's value.
  for (std::string_view word : words(value)) {
    if (auto w = length(word)) width = *w;
    if (auto c = colour(word)) colourOut = c;
  }
}

std::optional<Color3B> opaque(const std::optional<Color4B>& c) {
  if (!c) return std::nullopt;
  return Color3B{c->r, c->g, c->b};
}

// The property name must be given in lower case, as ordinary names are stored that way.
// Substitution happens here, at lookup, so a variable may be defined after the rule that uses it.
std::optional<std::string> get(const Sheet& sheet, const std::string& selector,
                               const char* property) {
  const auto rules = sheet.bySelector.find(selector);
  if (rules == sheet.bySelector.end()) return std::nullopt;
  const auto found = rules->second.find(property);
  if (found == rules->second.end()) return std::nullopt;
  return resolved(found->second, sheet.variables);
}

std::optional<Color4B> backgroundOf(const Sheet& sheet, const std::string& selector) {
  // The specific property is preferred wherever it stands in the stylesheet; the shorthand is
  // consulted when it is absent or holds no colour.
  for (const char* property : {"background-color", "background"}) {
    if (auto value = get(sheet, selector, property)) {
      if (auto c = firstColour(*value)) return c;
    }
  }
  return std::nullopt;
}

BlockStyle headingStyle(const Sheet& sheet, const std::string& selector) {
  BlockStyle style;
  if (auto value = get(sheet, selector, "color")) style.colour = opaque(colour(*value));
  if (auto value = get(sheet, selector, "font-size")) {
    // Stored relative to the base size: "1.5rem" is 24 pixels and gives a scale of 1.5.
    if (auto pixels = length(*value)) style.fontScale = *pixels / kPixelsPerRem;
  }
  style.background = backgroundOf(sheet, selector);
  if (auto value = get(sheet, selector, "border-left")) {
    std::optional<Color4B> bar;
    border(*value, style.barWidth, bar);
    if (bar) style.barColour = {bar->r, bar->g, bar->b};
    // A width without a readable colour is reset, so the bar is not left with a size and no colour
    // of its own.
    if (!bar) style.barWidth = 0;
  }
  if (auto value = get(sheet, selector, "text-align")) style.centred = lower(*value) == "center";
  return style;
}

}  // namespace

PageStyle readPageStyle(std::string_view css) {
  if (css.size() > kMaxStylesheetBytes) css = css.substr(0, kMaxStylesheetBytes);
  // The stripped text is a temporary, which is fine because the sheet copies its names and values
  // into strings of its own.
  const Sheet sheet = readSheet(withoutComments(css));
  PageStyle style;
  style.pageBackground = backgroundOf(sheet, "html");
  style.cardBackground = backgroundOf(sheet, "body");
  if (auto value = get(sheet, "body", "border")) {
    border(*value, style.cardBorderWidth, style.cardBorder);
  }
  if (auto value = get(sheet, "body", "color")) style.textColour = opaque(colour(*value));
  if (auto value = get(sheet, "a", "color")) style.linkColour = opaque(colour(*value));
  if (auto value = get(sheet, "body", "line-height")) {
    // A bare number is already a multiple, so it is tried before lengths: "1.5" and "24px" both
    // give 1.5.
    if (auto multiple = number(trim(*value))) {
      style.lineHeight = *multiple;
    } else if (auto pixels = length(*value)) {
      style.lineHeight = *pixels / kPixelsPerRem;
    }
  }
  for (std::size_t level = 0; level < style.headings.size(); ++level) {
    // The array starts at zero while heading selectors start at h1, hence the added one.
    style.headings[level] = headingStyle(sheet, "h" + std::to_string(level + 1));
  }
  return style;
}

}  // namespace engine
