#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A link inside a block of page text.
struct HtmlLink {
  std::string text;  ///< what the page shows for it
  std::string href;  ///< as the page writes it

  friend bool operator==(const HtmlLink&, const HtmlLink&) = default;
};

/// One block of a page's text as a reader sees it.
struct HtmlBlock {
  enum class Kind { Paragraph, Heading, ListItem, Preformatted };

  Kind kind = Kind::Paragraph;
  int level = 0;  ///< 1-6 for headings
  /// UTF-8; blanks collapsed as a browser does (kept in preformatted text), '\n' for a line
  /// break; list items begin with their bullet or number.
  std::string text;
  std::vector<HtmlLink> links;  ///< the links whose text is in this block, in order

  friend bool operator==(const HtmlBlock&, const HtmlBlock&) = default;
};

struct HtmlPage {
  std::string title;
  std::vector<HtmlBlock> blocks;
  bool truncated = false;  ///< text beyond kMaxHtmlBlocks was left out
  /// The markup was too costly to build (see html_flattening.h): its text is shown in plain
  /// paragraphs, without links.
  bool flattened = false;
  /// The addresses of the stylesheets the head links, as written, in order.
  std::vector<std::string> stylesheets;
  /// The text of the head's style elements.
  std::string inlineStyle;
};

/// Bounds that keep a huge page from making a huge view: the number of blocks, and the bytes
/// of one block (a longer one is cut into several, at a line end or a blank where it can).
inline constexpr std::size_t kMaxHtmlBlocks = 500;
inline constexpr std::size_t kMaxHtmlBlockBytes = 1500;
inline constexpr std::size_t kMaxHtmlStylesheets = 4;

/// The headings, paragraphs, list items and links of an HTML document (UTF-8), in reading
/// order; the head (but its title), scripts, styles and embedded objects are left out.
/// Anything parses, also a page that is not HTML at all.
HtmlPage readHtmlText(std::string_view html);

}  // namespace engine
