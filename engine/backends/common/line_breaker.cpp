#include "common/line_breaker.h"

#include "common/utf8.h"

namespace engine {
namespace {

// Marks that belong to the character before them and so may not begin a line.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー）」』】〕〉》’”ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U"々〜…,.:;?!)]}%";

bool mayStartLine(char32_t c) { return kNoLineStart.find(c) == std::u32string_view::npos; }

// Byte offsets of every code point boundary of `text`, the end included.
std::vector<std::size_t> boundaries(std::string_view text) {
  std::vector<std::size_t> result{0};
  for (std::size_t pos = 0; pos < text.size();) {
    pos = nextCodePoint(text, pos);
    result.push_back(pos);
  }
  return result;
}

// Index into `cuts` of the longest prefix of `text` that fits; at least 1 so lines advance.
std::size_t longestFit(std::string_view text, const std::vector<std::size_t>& cuts, float maxWidth,
                       const MeasureText& measure) {
  std::size_t lo = 1;
  std::size_t hi = cuts.size() - 1;
  if (measure(text.substr(0, cuts[lo])) > maxWidth) return 1;
  while (lo < hi) {
    std::size_t mid = (lo + hi + 1) / 2;
    if (measure(text.substr(0, cuts[mid])) <= maxWidth) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// Letters of scripts that separate words with blanks (everything before the CJK blocks).
bool isWordLetter(char32_t c) { return c != U' ' && c < 0x2E80; }

// Moves a break that fits `count` code points to a place where a line may end: back to the
// last blank when it would split a Latin word, back before a closing mark that would start
// the next line.
std::size_t adjustBreak(std::string_view text, const std::vector<std::size_t>& cuts,
                        std::size_t count) {
  auto at = [&](std::size_t i) { return codePointAt(text, cuts[i]); };
  if (isWordLetter(at(count)) && isWordLetter(at(count - 1))) {
    for (std::size_t i = count - 1; i >= 1; --i) {
      if (at(i) == U' ') return i;
    }
    return count;
  }
  for (std::size_t i = count; i >= 1; --i) {
    if (mayStartLine(at(i))) return i;
  }
  return count;
}

void breakParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  while (true) {
    std::vector<std::size_t> cuts = boundaries(paragraph);
    if (maxWidth <= 0 || cuts.size() <= 2 || measure(paragraph) <= maxWidth) {
      lines.emplace_back(paragraph);
      return;
    }
    std::size_t count =
        adjustBreak(paragraph, cuts, longestFit(paragraph, cuts, maxWidth, measure));
    std::string_view line = paragraph.substr(0, cuts[count]);
    std::string_view rest = paragraph.substr(cuts[count]);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    lines.emplace_back(line);
    if (rest.empty()) return;
    paragraph = rest;
  }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, float maxWidth,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  while (true) {
    std::size_t newline = text.find('\n');
    breakParagraph(text.substr(0, newline), maxWidth, measure, lines);
    if (newline == std::string_view::npos) return lines;
    text.remove_prefix(newline + 1);
  }
}

}  // namespace engine
