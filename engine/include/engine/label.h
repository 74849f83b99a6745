#pragma once

#include "engine/node.h"
#include "engine/renderer.h"

#include <memory>
#include <string>

namespace engine {

/// Text in a TTF font given by bare file name, drawn in the node's colour (white by default)
/// and opacity. Content size comes from the renderer's real glyph metrics; the text is laid
/// out again only when text or style change. Anchor at the centre.
class Label : public Node {
 public:
  /// `dimensions`: 0 width does not wrap; 0 height grows with the text (design points).
  Label(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions = {},
        TextAlign align = TextAlign::Left);
  static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize, Size dimensions = {},
                                              TextAlign align = TextAlign::Left) {
    return std::make_unique<Label>(text, fontFile, fontSize, dimensions, align);
  }
  std::string className() const override { return "Label"; }

  /// UTF-8; '\n' breaks lines.
  void setString(const std::string& text);
  const std::string& string() const { return request_.text; }
  /// Design points between baselines; 0: the font's own.
  void setLineHeight(float lineHeight);
  float lineHeight() const { return request_.lineHeight; }
  void setAlignment(TextAlign align);
  TextAlign alignment() const { return request_.align; }
  void setDimensions(Size dimensions);
  Size dimensions() const { return request_.box; }
  void setFontSize(float size);
  float fontSize() const { return request_.fontSize; }
  const std::string& fontFile() const { return fontFile_; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  void layOut();

  std::string fontFile_;
  TextRequest request_;
  TextImage image_;
};

}  // namespace engine
