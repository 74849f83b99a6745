/*
 * Turns an HTML page into a list of text blocks with their links, along with the title and style
 * sources found in its head. A page that would cost too much to parse is flattened first; then
 * gumbo builds the tree and the walker goes through it in document order. Text gathers in one
 * buffer, and each start or end of a block element flushes that buffer into blocks of the kind
 * then in force. Links are cut out of the same buffer by position, so they must be closed off
 * before it is cleared.
 */
#include "html_text.h"

#include "html_flattening.h"

#include <gumbo.h>

#include <algorithm>
#include <optional>
#include <utility>

// Sections:
//   text helpers     blanks, case, trimming, tidying and cutting of text runs
//   elements         the elements left out and the block each element starts, list bullets
//   TextWalker       the parsed tree walked without recursion into blocks, links and styles
//   readHtmlText     the entry: gumbo's parse, the walk, the flattening of a costly page

namespace engine {
namespace {

using Kind = HtmlBlock::Kind;

// ASCII blanks only; no-break and ideographic spaces count as text and survive trimming and
// collapsing.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

/// Lines without blanks at their ends (preformatted text keeps its indent), and without
/// empty lines at the start and the end.
std::string tidied(std::string_view text, bool preformatted) {
  std::vector<std::string> lines;
  // The "<=" gives text that ends in a line break one last empty line, which is dropped below: "
  // a \n\n" splits into "a", "" and "", and comes out as "a". Empty lines between others stay.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    while (!preformatted && !line.empty() && isBlank(line.front())) line.remove_prefix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return !l.empty(); });
  std::string out;
  for (auto it = first; it != lines.end(); ++it) {
    if (it != first) out += '\n';
    out += *it;
  }
  return out;
}

/// Where to cut `text` so that the first part has at most `limit` bytes: after a line break,
/// a full stop or a blank when there is one in the second half, else on a character boundary.
std::size_t cutPoint(std::string_view text, std::size_t limit) {
  const std::string_view head = text.substr(0, limit);
  for (std::string_view mark : {"\n", "\xE3\x80\x82", " "}) {  // line end, ideographic full stop
    const std::size_t at = head.rfind(mark);
    // The mark must end beyond the middle, so that no part gets very short. With a limit of 100, a
    // blank at 60 cuts at 61, while one at 40 is passed over.
    if (at != std::string_view::npos && at + mark.size() > limit / 2) return at + mark.size();
  }
  // `text` must be longer than `limit`, as the byte at the cut is read. While that is a UTF-8
  // continuation byte the cut moves back: a three-byte character starting at 99 goes whole to the
  // next part.
  std::size_t at = limit;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

// Valid only for the document and for elements, the two kinds of node the walker puts on its
// stack.
const GumboVector& childrenOf(const GumboNode& node) {
  return node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
}

/// Elements whose content is not page text.
bool isLeftOut(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_TEXTAREA:
      return true;
    default:
      return false;
  }
}

/// The kind of block an element starts, or nullopt for inline elements. Containers (a div,
/// a list) start blocks of the kind around them.
std::optional<std::pair<Kind, int>> blockOf(GumboTag tag, std::pair<Kind, int> around) {
  switch (tag) {
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
      // Gumbo numbers the heading tags in a row, so H3 is two past H1 and gives level 3.
      return std::pair{Kind::Heading, static_cast<int>(tag - GUMBO_TAG_H1) + 1};
    case GUMBO_TAG_LI:
      return std::pair{Kind::ListItem, 0};
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_LISTING:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_PLAINTEXT:
      return std::pair{Kind::Preformatted, 0};
    case GUMBO_TAG_P:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_SUMMARY:
      // A table row is one paragraph; its cells are inline and joined by blanks.
      return std::pair{Kind::Paragraph, 0};
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_MENU:
    case GUMBO_TAG_DIR:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_HGROUP:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_HR:
      return around;
    default:
      return std::nullopt;
  }
}

/// "・" before an item of an unordered list, "N. " in an ordered one.
std::string bulletOf(const GumboNode& item) {
  const GumboNode* list = item.parent;
  if (list == nullptr || list->type != GUMBO_NODE_ELEMENT || list->v.element.tag != GUMBO_TAG_OL) {
    return "\xE3\x83\xBB";
  }
  // Counts the LI elements before this one and skips the whitespace nodes between them, so the
  // third item gets "3. ".
  int number = 1;
  const GumboVector& siblings = list->v.element.children;
  for (unsigned i = 0; i < siblings.length && siblings.data[i] != &item; ++i) {
    const auto* sibling = static_cast<const GumboNode*>(siblings.data[i]);
    if (sibling->type == GUMBO_NODE_ELEMENT && sibling->v.element.tag == GUMBO_TAG_LI) ++number;
  }
  return std::to_string(number) + ". ";
}

/// Walks the parsed tree without recursion (a page may nest deeper than the stack allows)
/// and gathers its blocks.
class TextWalker {
 public:
  // Each frame holds a node and the index of its next child; an element is opened when pushed and
  // closed when its children run out. The page is moved out at the end, so a walker serves for one
  // walk.
  HtmlPage walk(const GumboNode& document) {
    struct Frame {
      const GumboNode* node;
      unsigned next;
    };
    std::vector<Frame> stack{{&document, 0}};
    while (!stack.empty()) {
      Frame& frame = stack.back();
      const GumboVector& children = childrenOf(*frame.node);
      if (frame.next == children.length) {
        if (frame.node->type == GUMBO_NODE_ELEMENT) close(*frame.node);
        stack.pop_back();
        continue;
      }
      // The index moves on before the push below, which may relocate the stack and leave `frame`
      // dangling.
      const auto* child = static_cast<const GumboNode*>(children.data[frame.next++]);
      switch (child->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
          append(child->v.text.text);
          break;
        case GUMBO_NODE_ELEMENT:
          // Must come before the next check, which leaves the head out of the walk.
          if (child->v.element.tag == GUMBO_TAG_HEAD) readTitle(*child);
          if (isLeftOut(child->v.element.tag)) break;
          open(*child);
          stack.push_back({child, 0});
          break;
        default:
          break;
      }
    }
    flush();
    return std::move(page_);
  }

 private:
  std::pair<Kind, int> around() const {
    return kinds_.empty() ? std::pair{Kind::Paragraph, 0} : kinds_.back();
  }

  void open(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    if (auto block = blockOf(element.tag, around())) {
      // The text so far belongs to the surrounding block, so it is flushed before the new kind
      // goes on the stack and before the new bullet is set.
      flush();
      kinds_.push_back(*block);
      // A count, not a flag: a div inside a pre takes over its kind and is counted too, and each
      // close takes off its own.
      if (block->first == Kind::Preformatted) ++preformatted_;
      if (element.tag == GUMBO_TAG_LI) bullet_ = bulletOf(node);
      return;
    }
    switch (element.tag) {
      case GUMBO_TAG_BR:
        // Added directly, because `append` would turn a line break into a blank.
        text_ += '\n';
        break;
      case GUMBO_TAG_TD:
      case GUMBO_TAG_TH:
        append(" ");  // cells of a row stand apart
        break;
      case GUMBO_TAG_A:
        if (const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href")) {
          // The link's text is not known yet; it will be whatever the buffer gains from this
          // position on.
          link_ = HtmlLink{"", href->value};
          linkStart_ = text_.size();
        }
        break;
      case GUMBO_TAG_IMG:
        // A picture link has no text of its own: its description stands for it.
        if (link_) {
          if (const GumboAttribute* alt = gumbo_get_attribute(&element.attributes, "alt")) {
            append(alt->value);
          }
        }
        break;
      default:
        break;
    }
  }

  void close(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    if (blockOf(element.tag, around())) {
      // Flushed before the pop, so the text gets the kind of the element that is ending.
      flush();
      if (!kinds_.empty()) {
        if (kinds_.back().first == Kind::Preformatted) --preformatted_;
        kinds_.pop_back();
      }
      // An item without text must not leave its bullet to the text after it.
      if (element.tag == GUMBO_TAG_LI) bullet_.clear();
      return;
    }
    // An anchor without an href opened no link and has nothing to end.
    if (element.tag == GUMBO_TAG_A && link_) {
      endLinkPart();
      link_.reset();
    }
  }

  // Outside preformatted text a run of blanks becomes one and blanks at the start of the buffer
  // vanish. The check looks at the buffer itself, so it also works across calls: "a " followed by
  // " b" gives "a b".
  void append(std::string_view text) {
    for (char c : text) {
      if (preformatted_ > 0) {
        if (c != '\r') text_ += c;
      } else if (!isBlank(c)) {
        text_ += c;
      } else if (!text_.empty() && text_.back() != ' ' && text_.back() != '\n') {
        text_ += ' ';
      }
    }
  }

  void endLinkPart() {
    std::string text = trimmed(std::string_view(text_).substr(std::min(linkStart_, text_.size())));
    // The address is copied, not moved, since the same link may go on in the next block. Links
    // with blank text are left out.
    if (!text.empty()) links_.push_back({std::move(text), link_->href});
  }

  // Makes blocks of the gathered text under the kind on top of the stack, and leaves the buffer
  // and the link list empty.
  void flush() {
    // A link around a block boundary goes on in the next block.
    if (link_) endLinkPart();
    // The buffer is about to be emptied, so a link still open starts at 0 in the next block.
    linkStart_ = 0;
    std::string text = tidied(text_, preformatted_ > 0);
    std::vector<HtmlLink> links = std::move(links_);
    text_.clear();
    links_.clear();
    // Leaves the bullet waiting: in <li><p>x</p></li> the flush at the <p> has no text, and the
    // bullet goes to "x".
    if (text.empty()) return;
    text = bullet_ + text;
    // A second paragraph in the same item gets no bullet.
    bullet_.clear();
    const auto [kind, level] = around();
    std::string_view rest = text;
    while (!rest.empty()) {
      if (page_.blocks.size() == kMaxHtmlBlocks) {
        // The page is full: the rest of this text and all later blocks are dropped, and the caller
        // can tell by this mark.
        page_.truncated = true;
        return;
      }
      const std::size_t cut =
          rest.size() > kMaxHtmlBlockBytes ? cutPoint(rest, kMaxHtmlBlockBytes) : rest.size();
      // Tidied once more, because a cut may leave blanks or line breaks at the edges of a part.
      HtmlBlock block{kind, level, tidied(rest.substr(0, cut), kind == Kind::Preformatted), {}};
      rest.remove_prefix(cut);
      // Text cut into several blocks hands all its links to the last one.
      if (rest.empty()) block.links = std::move(links);
      if (!block.text.empty()) page_.blocks.push_back(std::move(block));
    }
  }

  // The page's own style: the stylesheets it links and the text of its style elements.
  void readStyles(const GumboNode& head) {
    const GumboVector& children = head.v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      const auto* child = static_cast<const GumboNode*>(children.data[i]);
      if (child->type != GUMBO_NODE_ELEMENT) continue;
      const GumboElement& element = child->v.element;
      if (element.tag == GUMBO_TAG_LINK) {
        const GumboAttribute* rel = gumbo_get_attribute(&element.attributes, "rel");
        const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
        // The whole value must match apart from case, so "alternate stylesheet" is passed over.
        // Links beyond the limit are ignored without marking the page truncated.
        if (rel != nullptr && href != nullptr && asciiLower(rel->value) == "stylesheet" &&
            page_.stylesheets.size() < kMaxHtmlStylesheets) {
          page_.stylesheets.emplace_back(href->value);
        }
      } else if (element.tag == GUMBO_TAG_STYLE) {
        for (unsigned j = 0; j < element.children.length; ++j) {
          const auto* part = static_cast<const GumboNode*>(element.children.data[j]);
          if (part->type == GUMBO_NODE_TEXT || part->type == GUMBO_NODE_WHITESPACE) {
            page_.inlineStyle += part->v.text.text;
          }
        }
      }
    }
  }

  void readTitle(const GumboNode& head) {
    readStyles(head);
    const GumboVector& children = head.v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      const auto* child = static_cast<const GumboNode*>(children.data[i]);
      if (child->type != GUMBO_NODE_ELEMENT || child->v.element.tag != GUMBO_TAG_TITLE) continue;
      std::string title;
      const GumboVector& parts = child->v.element.children;
      for (unsigned j = 0; j < parts.length; ++j) {
        const auto* part = static_cast<const GumboNode*>(parts.data[j]);
        if (part->type == GUMBO_NODE_TEXT || part->type == GUMBO_NODE_WHITESPACE) {
          title += part->v.text.text;
        }
      }
      std::string collapsed;
      // Trimming first means the loop starts on a character that is not blank, so `collapsed` is
      // not empty when its last character is read.
      for (char c : trimmed(title)) {
        if (!isBlank(c)) {
          collapsed += c;
        } else if (collapsed.back() != ' ') {
          collapsed += ' ';
        }
      }
      page_.title = collapsed;
      // The first title counts; later ones are ignored.
      return;
    }
  }

  HtmlPage page_;
  // Kinds and levels of the open block elements, innermost last; containers push a copy of the
  // kind around them so that every close has an entry to pop.
  std::vector<std::pair<Kind, int>> kinds_;
  int preformatted_ = 0;
  std::string text_;
  std::vector<HtmlLink> links_;
  // Set while inside an anchor with an href; only its address is used, the text comes from the
  // buffer.
  std::optional<HtmlLink> link_;
  std::size_t linkStart_ = 0;
  std::string bullet_;
};

}  // namespace

HtmlPage readHtmlText(std::string_view html) {
  const bool flatten = isCostlyToParse(html);
  // Has to live until the output is destroyed, since `source` may view it and gumbo's tree points
  // back into its input.
  const std::string flat = flatten ? flattenedHtml(html) : std::string();
  const std::string_view source = flatten ? std::string_view(flat) : html;
  GumboOutput* output =
      gumbo_parse_with_options(&kGumboDefaultOptions, source.data(), source.size());
  // The walk reads the tree, so it must finish before the output is destroyed.
  HtmlPage page = TextWalker().walk(*output->document);
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  // A flattened page has text but no title, links, headings or styles, as their tags were gone
  // before the parse.
  page.flattened = flatten;
  return page;
}

}  // namespace engine
