/*
 * Reads HTML as a flat run of tags and text, without building a tree, to judge what a parse would
 * cost and to strip a page of its structure. One scanner finds the tags and hands them and the
 * text between them to two callbacks. The cost check counts over the tags alone, while the
 * flattening writes text and replacement marks to a string. Both work in a single pass and rely on
 * the name lists to tell how an element behaves.
 */
#include "html_flattening.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace engine {
namespace {

struct Tag {
  std::string name;  ///< lower case
  bool closing = false;
  bool selfClosing = false;
};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool isVoid(std::string_view name) {
  return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "keygen",
                        "link", "meta", "param", "source", "track", "wbr"});
}

/// Elements the parser closes by itself when the next one of their kind starts.
bool endsByItself(std::string_view name) {
  return isOneOf(name, {"p",      "li",       "dt",       "dd",      "tr",   "td",   "th",
                        "option", "optgroup", "rb",       "rt",      "rtc",  "rp",   "thead",
                        "tbody",  "tfoot",    "colgroup", "caption", "html", "head", "body"});
}

/// Elements the parser opens again in each later block while they are left open.
bool isFormatting(std::string_view name) {
  return isOneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike",
                        "strong", "tt", "u"});
}

bool isInline(std::string_view name) {
  return isFormatting(name) || isOneOf(name, {"span", "img", "abbr", "cite", "q",   "mark", "label",
                                              "sub",  "sup", "kbd",  "samp", "var", "time", "data",
                                              "ruby", "rb",  "rt",   "rp",   "bdi", "bdo",  "wbr"});
}

/// Elements whose content is raw text up to their closing tag.
bool holdsRawText(std::string_view name) {
  return isOneOf(name, {"script", "style", "title", "textarea", "xmp", "iframe", "noembed",
                        "noframes", "noscript"});
}

// Only `text` is lowered, so `prefix` must be lower case already, as tag names from the scanner
// are.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

/// Where the tag that starts at `at` (just past its "<" and "/") ends: past its ">", or npos.
std::size_t tagEnd(std::string_view html, std::size_t at) {
  // A ">" inside a quoted attribute value does not end the tag: in <a title="x>y"> the one after
  // the closing quote does.
  char quote = 0;
  for (; at < html.size(); ++at) {
    const char c = html[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

/// Calls `onText` for the text between tags and `onTag` for each tag, in order. Comments,
/// declarations and the raw text of scripts and the like are skipped.
void scan(std::string_view html, const std::function<void(std::string_view)>& onText,
          const std::function<void(const Tag&)>& onTag) {
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t open = html.find('<', at);
    // A "<" as the very last character cannot start a tag and goes out as text with the rest.
    if (open == std::string_view::npos || open + 1 >= html.size()) {
      onText(html.substr(at));
      return;
    }
    const char next = html[open + 1];
    const bool closing = next == '/';
    const std::size_t nameStart = open + (closing ? 2 : 1);
    if (next == '!' || next == '?') {
      onText(html.substr(at, open - at));
      const bool comment = html.substr(open, 4) == "<!--";
      const std::size_t end = comment ? html.find("-->", open + 4) : html.find('>', open);
      // An unfinished comment or declaration swallows the rest of the input.
      if (end == std::string_view::npos) return;
      at = end + (comment ? 3 : 1);
      continue;
    }
    if (nameStart >= html.size() || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
      onText(html.substr(at, open + 1 - at));  // a lone "<" is text
      // Moves just past the "<", so a real tag right behind it is still found.
      at = open + 1;
      continue;
    }
    onText(html.substr(at, open - at));
    Tag tag;
    tag.closing = closing;
    std::size_t nameEnd = nameStart;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) {
      tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[nameEnd++])));
    }
    const std::size_t end = tagEnd(html, nameEnd);
    // A tag without its ">" ends the scan, and what follows its "<" is not reported.
    if (end == std::string_view::npos) return;
    tag.selfClosing = html[end - 2] == '/';
    onTag(tag);
    at = end;
    if (!closing && !tag.selfClosing && holdsRawText(tag.name)) {
      // Its content runs to its own closing tag, whatever it holds.
      std::size_t close = at;
      while ((close = html.find("</", close)) != std::string_view::npos &&
             !startsWithNoCase(html.substr(close + 2), tag.name)) {
        close += 2;
      }
      // Without a closing tag the rest of the input counts as raw text and is dropped.
      if (close == std::string_view::npos) return;
      // Stops in front of the closing tag, so the next round reports it through `onTag` like any
      // other.
      at = close;
    }
  }
}

}  // namespace

bool isCostlyToParse(std::string_view html) {
  int depth = 0;
  int formattingOpen = 0;
  long reopenings = 0;
  bool costly = false;
  scan(
      html, [](std::string_view) {},
      [&](const Tag& tag) {
        // The scan cannot be stopped from here, so once the answer is known the remaining tags are
        // passed over. Void and self-closing tags hold nothing open.
        if (costly || tag.selfClosing || isVoid(tag.name)) return;
        const bool formatting = isFormatting(tag.name);
        if (tag.closing) {
          // Stray closing tags must not push the count below zero, or they would hide later
          // nesting.
          if (formatting) formattingOpen = std::max(0, formattingOpen - 1);
          if (!endsByItself(tag.name)) depth = std::max(0, depth - 1);
          return;
        }
        // Each opening tag is charged for every formatting element open before it. With 100
        // unclosed <b> the sum is 0 + 1 + ... + 99 = 4950; each <p> after them adds 100, so the
        // 451st brings it to 50050 and over the limit, though the depth is still 100.
        reopenings += formattingOpen;
        if (formatting) ++formattingOpen;
        // Elements that end by themselves are not counted: a long list of unclosed <li> is wide,
        // not deep.
        if (!endsByItself(tag.name)) ++depth;
        costly = depth > kMaxHtmlNesting || reopenings > kMaxHtmlReopenings;
      });
  return costly;
}

std::string flattenedHtml(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  scan(
      html, [&](std::string_view text) { out += text; },
      [&](const Tag& tag) {
        // These leave no mark at all; the scanner has already skipped their content.
        if (tag.name == "title" || tag.name == "script" || tag.name == "style") return;
        // Closing tags are replaced as well as opening ones, so "<div>a<b>c</b></div>" becomes
        // "<p>a c <p>".
        out += isInline(tag.name) ? " " : "<p>";
      });
  return out;
}

}  // namespace engine
