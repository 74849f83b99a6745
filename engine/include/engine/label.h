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
  /// `lineHeight` as setLineHeight, given here so that the text is laid out only once.
  Label(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions = {},
        TextAlign align = TextAlign::Left, float lineHeight = 0);
  static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                              float fontSize, Size dimensions = {},
                                              TextAlign align = TextAlign::Left,
                                              float lineHeight = 0) {
    return std::make_unique<Label>(text, fontFile, fontSize, dimensions, align, lineHeight);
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

  /// A rim of `width` design points in `colour` around every glyph, drawn under the text at
  /// the label's opacity; a width of 0 takes it away. The content size stays the text's.
  void enableOutline(Color3B colour, float width);
  float outlineWidth() const { return outlineWidth_; }

  /// Sets what follows the first run of two or more blanks of a one-line text flush right,
  /// `width` design points from the label's left edge, so such labels stacked in a list
  /// line up their last column whatever the font's widths; 0 sets the text as written. The
  /// content size is at least `width` wide. The text itself is kept as given.
  void setTrailingColumn(float width);
  float trailingColumn() const { return trailingColumn_; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  void layOut();
  void drawImages(Renderer& renderer, const AffineTransform& toDesign, Color4B tint);

  std::string fontFile_;
  TextRequest request_;
  TextImage image_;
  /// The right-set column when the trailing column is on and the text has one.
  TextImage trailing_;
  float trailingColumn_ = 0;
  Color3B outlineColour_;
  float outlineWidth_ = 0;
};

}  // namespace engine
