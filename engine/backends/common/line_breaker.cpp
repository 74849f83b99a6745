#include "common/line_breaker.h"

#include "common/utf8.h"

#include <array>

namespace engine {
namespace {

// Marks that belong to the character before them and so may not begin a line.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー）」』】〕〉》’”ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U"々〜…‥,.:;?!)]}%％";

// Marks that belong to the character after them and so may not end a line.
constexpr std::u32string_view kNoLineEnd = U"「『（【〔〈《‘“([{￥＄¥$";

// Units that stay on the line of the number before them, longest first where one begins
// another.
constexpr std::array<std::u32string_view, 30> kUnits = {
    U"時間", U"分間", U"秒間", U"日間", U"週間", U"ヶ月", U"か月", U"カ月", U"種類", U"万円",
    U"円",   U"分",   U"秒",   U"時",   U"日",   U"週",   U"月",   U"年",   U"個",   U"倍",
    U"枚",   U"回",   U"点",   U"位",   U"匹",   U"体",   U"人",   U"%",    U"％",   U"万"};

bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isWideDigit(char32_t c) { return c >= U'０' && c <= U'９'; }
bool isDigit(char32_t c) { return isAsciiDigit(c) || isWideDigit(c); }

bool isKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || c == U'ー' || (c >= 0xFF66 && c <= 0xFF9F) ||
         (c >= 0x31F0 && c <= 0x31FF);
}

// Letters and digits of words written with blanks between them (Latin, numbers), full width
// included; the marks inside such a word ("A-POINT", "1,234", "10:00") go with it.
bool isWordLetter(char32_t c) {
  return (c != U' ' && c < 0x2E80) || isWideDigit(c) || (c >= U'Ａ' && c <= U'Ｚ') ||
         (c >= U'ａ' && c <= U'ｚ');
}

bool mayStartLine(char32_t c) { return kNoLineStart.find(c) == std::u32string_view::npos; }
bool mayEndLine(char32_t c) { return kNoLineEnd.find(c) == std::u32string_view::npos; }

// Length of the unit that `text` starts with, 0 when it starts with none.
std::size_t unitLength(std::u32string_view text) {
  for (std::u32string_view unit : kUnits) {
    if (text.substr(0, unit.size()) == unit) return unit.size();
  }
  return 0;
}

// breakable[i]: a line may end before code point i (1 <= i < size).
std::vector<bool> breakOpportunities(std::u32string_view text) {
  std::vector<bool> breakable(text.size() + 1, true);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1];
    const char32_t after = text[i];
    if (after == U' ' || before == U' ') continue;
    const bool sameWord =
        (isWordLetter(before) && isWordLetter(after)) || (isKatakana(before) && isKatakana(after));
    if (sameWord || !mayStartLine(after) || !mayEndLine(before)) breakable[i] = false;
    if (isDigit(before) && !isDigit(after)) {
      const std::size_t unit = unitLength(text.substr(i));
      for (std::size_t k = i; k < i + unit; ++k) breakable[k] = false;
    }
  }
  return breakable;
}

struct Paragraph {
  std::string_view text;
  std::vector<std::size_t> cuts;  // byte offset of every code point, and of the end
  std::vector<bool> breakable;    // by code point, as breakOpportunities gives it
};

Paragraph analyse(std::string_view text) {
  Paragraph p{text, {0}, {}};
  std::u32string codePoints;
  for (std::size_t pos = 0; pos < text.size();) {
    codePoints.push_back(codePointAt(text, pos));
    pos = nextCodePoint(text, pos);
    p.cuts.push_back(pos);
  }
  p.breakable = breakOpportunities(codePoints);
  return p;
}

// The most code points from `start` that fit on one line, at least one so lines advance.
std::size_t mostThatFit(const Paragraph& p, std::size_t start, float maxWidth,
                        const MeasureText& measure) {
  auto width = [&](std::size_t end) {
    return measure(p.text.substr(p.cuts[start], p.cuts[end] - p.cuts[start]));
  };
  std::size_t lo = start + 1;
  std::size_t hi = p.cuts.size() - 1;
  if (width(lo) > maxWidth) return lo;
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (width(mid) <= maxWidth) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// Where the line from `start` ends: the last break opportunity within what fits; a word too
// long for a whole line is cut where it overflows, still keeping closing marks on its line.
std::size_t lineEnd(const Paragraph& p, std::size_t start, float maxWidth,
                    const MeasureText& measure) {
  const std::size_t last = p.cuts.size() - 1;
  const std::size_t fit = mostThatFit(p, start, maxWidth, measure);
  if (fit == last) return fit;
  for (std::size_t end = fit; end > start; --end) {
    if (p.breakable[end]) return end;
  }
  for (std::size_t end = fit; end > start + 1; --end) {
    if (mayStartLine(codePointAt(p.text, p.cuts[end]))) return end;
  }
  return fit;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void breakParagraph(std::string_view text, float maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  if (maxWidth <= 0 || measure(text) <= maxWidth) {
    lines.emplace_back(text);
    return;
  }
  const Paragraph p = analyse(text);
  const std::size_t last = p.cuts.size() - 1;
  const std::size_t linesBefore = lines.size();
  for (std::size_t start = 0; start < last;) {
    // A line never starts with the blanks a break left behind.
    while (start < last && p.text[p.cuts[start]] == ' ') ++start;
    if (start == last) break;
    const std::size_t end = lineEnd(p, start, maxWidth, measure);
    lines.emplace_back(trimmed(p.text.substr(p.cuts[start], p.cuts[end] - p.cuts[start])));
    start = end;
  }
  if (lines.size() == linesBefore) lines.emplace_back();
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
