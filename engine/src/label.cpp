/*
 * Shows a text as one picture that the renderer makes from a stored request. Setters lay the text
 * out again only when their value differs, so repeating the same one is cheap. Drawing reuses the
 * picture and applies colour and opacity then, so changing those needs no new layout.
 */
#include "engine/label.h"

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {

// A font that is not found is logged once per name, and the name itself is passed on for the
// renderer to deal with.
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
             TextAlign align)
    : fontFile_(fontFile) {
  setAnchorPoint({0.5f, 0.5f});
  request_.text = text;
  request_.fontPath = resolveFont(fontFile);
  request_.fontSize = fontSize;
  request_.box = dimensions;
  request_.align = align;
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

void Label::layOut() {
  // Without a renderer there is no picture: draw() does nothing and the content size falls back to
  // the requested box until a later change lays the text out again.
  Renderer* renderer = Director::instance().renderer();
  image_ = renderer != nullptr ? renderer->renderText(request_) : nullptr;
  setContentSize(image_ ? image_->size() : request_.box);
}

void Label::draw(Renderer& renderer, const AffineTransform& toDesign) {
  if (!image_) return;
  const Color3B c = displayedColor();
  renderer.drawTexture(*image_, Rect{{0, 0}, image_->size()}, toDesign, contentSize(),
                       {c.r, c.g, c.b, displayedOpacity()});
}

}  // namespace engine
