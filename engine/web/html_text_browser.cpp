// The browser reads a page's text with its own HTML parser (DOMParser), so the page build
// needs no parser library of its own.
#include "html_text.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr char kFieldEnd = '\x1f';
constexpr char kBlockEnd = '\x1e';

}  // namespace

// The browser's side, in page_text.js: the title, then per block its kind (p h l r), level and
// text and its links' texts and addresses, each field closed by kFieldEnd and each block by
// kBlockEnd. The caller frees the text.
extern "C" char* fryer_read_page_text(const char* html, int length);

namespace {

HtmlBlock::Kind kindOf(const std::string& letter) {
  if (letter == "h") return HtmlBlock::Kind::Heading;
  if (letter == "l") return HtmlBlock::Kind::ListItem;
  if (letter == "r") return HtmlBlock::Kind::Preformatted;
  return HtmlBlock::Kind::Paragraph;
}

// Cuts at a character boundary, at the last blank or line end before the limit when there is one.
std::size_t cutPoint(const std::string& text, std::size_t limit) {
  const std::size_t blank = text.find_last_of(" \n", limit);
  if (blank != std::string::npos && blank > limit / 2) return blank + 1;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut > 0 ? cut : limit;
}

void addBlock(HtmlPage& page, HtmlBlock block) {
  while (block.text.size() > kMaxHtmlBlockBytes) {
    const std::size_t cut = cutPoint(block.text, kMaxHtmlBlockBytes);
    HtmlBlock head{block.kind, block.level, block.text.substr(0, cut), {}};
    block.text.erase(0, cut);
    page.blocks.push_back(std::move(head));
  }
  page.blocks.push_back(std::move(block));
}

}  // namespace

HtmlPage readHtmlText(std::string_view html) {
  std::unique_ptr<char, decltype(&std::free)> raw(
      fryer_read_page_text(html.data(), static_cast<int>(html.size())), std::free);
  const std::string text = raw.get();
  HtmlPage page;
  std::size_t at = 0;
  auto next = [&text, &at](char end) {
    const std::size_t stop = text.find(end, at);
    std::string value = text.substr(at, stop - at);
    at = stop == std::string::npos ? text.size() : stop + 1;
    return value;
  };
  page.title = next(kFieldEnd);
  while (at < text.size()) {
    const std::string record = next(kBlockEnd);
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < record.size();) {
      const std::size_t stop = record.find(kFieldEnd, start);
      fields.push_back(record.substr(start, stop - start));
      start = stop == std::string::npos ? record.size() : stop + 1;
    }
    if (fields.size() < 3) continue;
    if (page.blocks.size() >= kMaxHtmlBlocks) {
      page.truncated = true;
      break;
    }
    HtmlBlock block{kindOf(fields[0]), std::atoi(fields[1].c_str()), fields[2], {}};
    for (std::size_t i = 3; i + 1 < fields.size(); i += 2) {
      block.links.push_back({fields[i], fields[i + 1]});
    }
    addBlock(page, std::move(block));
  }
  return page;
}

}  // namespace engine
