/*
 * Draws a text as one image, or as two when a trailing column is set and the text holds a wide
 * gap. The constructor and the setters that alter the request end in layOut, which has the
 * renderer make the images and derives the content size from them. draw then places those finished
 * images, first as an outline when there is one, then in the node's own colour.
 */
#include "engine/label.h"

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Where a text's trailing column starts and ends its lead: the first run of two or more
/// blanks on a one-line text; npos when it has none.
struct ColumnSplit {
  std::size_t leadEnd = std::string::npos;
  std::size_t trailingStart = std::string::npos;
};

// "Gold   120" gives {4, 7}: the lead is "Gold", the trailing part "120", and the blanks between
// belong to neither. Only the first gap counts; later ones stay inside the trailing part.
ColumnSplit splitColumns(const std::string& text) {
  ColumnSplit split;
  if (text.find('\n') != std::string::npos) return split;
  const std::size_t gap = text.find("  ");
  if (gap == std::string::npos) return split;
  const std::size_t after = text.find_first_not_of(' ', gap);
  if (after == std::string::npos) return split;
  return {gap, after};
}

AffineTransform shifted(const AffineTransform& t, Vec2 by) {
  return t * AffineTransform{1, 0, 0, 1, by.x, by.y};
}

// Falls back to the name as given. The log key holds that name, so labels sharing one missing font
// log it a single time until the keys are reset.
std::string resolveFont(const std::string& fontFile) {
  std::string path = FileUtils::instance().fullPathForFilename(fontFile);
  if (path.empty()) {
    logOnce("font:" + fontFile, "engine", "font not found: " + fontFile);
    return fontFile;
  }
  return path;
}

}  // namespace

Label::Label(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
             TextAlign align, float lineHeight)
    : fontFile_(fontFile) {
  setAnchorPoint({0.5f, 0.5f});
  request_.text = text;
  request_.fontPath = resolveFont(fontFile);
  request_.fontSize = fontSize;
  request_.box = dimensions;
  request_.align = align;
  request_.lineHeight = lineHeight;
  layOut();
}

void Label::setString(const std::string& text) {
  if (text == request_.text) return;
  request_.text = text;
  layOut();
}

void Label::setLineHeight(float lineHeight) {
  if (lineHeight == request_.lineHeight) return;
  request_.lineHeight = lineHeight;
  layOut();
}

void Label::setAlignment(TextAlign align) {
  if (align == request_.align) return;
  request_.align = align;
  layOut();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == request_.box) return;
  request_.box = dimensions;
  layOut();
}

void Label::setFontSize(float size) {
  if (size == request_.fontSize) return;
  request_.fontSize = size;
  layOut();
}

// Needs no layOut: colour and width are read in draw, and the content size leaves the rim out.
void Label::enableOutline(Color3B colour, float width) {
  outlineColour_ = colour;
  outlineWidth_ = std::max(0.0f, width);
}

void Label::setTrailingColumn(float width) {
  if (width == trailingColumn_) return;
  trailingColumn_ = width;
  layOut();
}

void Label::layOut() {
  Renderer* renderer = Director::instance().renderer();
  // Cleared first, or a text without a gap would keep showing the previous text's second image.
  trailing_ = nullptr;
  const ColumnSplit split = trailingColumn_ > 0 ? splitColumns(request_.text) : ColumnSplit{};
  if (renderer == nullptr) {
    image_ = nullptr;
  } else if (split.leadEnd == std::string::npos) {
    image_ = renderer->renderText(request_);
  } else {
    TextRequest part = request_;
    part.text = request_.text.substr(0, split.leadEnd);
    image_ = renderer->renderText(part);
    part.text = request_.text.substr(split.trailingStart);
    trailing_ = renderer->renderText(part);
  }
  Size size = image_ ? image_->size() : request_.box;
  if (trailing_) {
    // With a column of 200, parts 80 and 50 wide give 200 and the second starts at 150; parts 180
    // and 50 give 230, so it starts at 180, right after the lead.
    size.width = std::max(trailingColumn_, size.width + trailing_->size().width);
    size.height = std::max(size.height, trailing_->size().height);
  }
  setContentSize(size);
}

void Label::drawImages(Renderer& renderer, const AffineTransform& toDesign, Color4B tint) {
  const Size lead = image_->size();
  const float height = contentSize().height;
  if (!trailing_) {
    renderer.drawTexture(*image_, Rect{{0, 0}, lead}, toDesign, contentSize(), tint);
    return;
  }
  // Both parts end at the same upper y: heights 20 and 30 shift the lead by 10 and the trailing
  // part by 0.
  renderer.drawTexture(*image_, Rect{{0, 0}, lead}, shifted(toDesign, {0, height - lead.height}),
                       lead, tint);
  const Size right = trailing_->size();
  renderer.drawTexture(
      *trailing_, Rect{{0, 0}, right},
      shifted(toDesign, {contentSize().width - right.width, height - right.height}), right, tint);
}

void Label::draw(Renderer& renderer, const AffineTransform& toDesign) {
  // drawImages dereferences image_ unchecked, so this test has to come before it.
  if (!image_) return;
  const Color4B tint{displayedColor().r, displayedColor().g, displayedColor().b,
                     displayedOpacity()};
  if (outlineWidth_ > 0) {
    // Eight copies around the text make an even rim at the sizes labels are drawn.
    const Color4B rim{outlineColour_.r, outlineColour_.g, outlineColour_.b, tint.a};
    const float w = outlineWidth_;
    // Puts diagonal copies as far out as the straight ones: a width of 2 gives about 1.41 on both
    // axes.
    const float d = w * 0.7071f;
    const std::array<Vec2, 8> around = {
        {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}}};
    for (Vec2 offset : around) drawImages(renderer, shifted(toDesign, offset), rim);
  }
  drawImages(renderer, toDesign, tint);
}

}  // namespace engine
