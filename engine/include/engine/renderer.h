#pragma once

#include "engine/geometry.h"

#include <memory>
#include <string>

namespace engine {

/// A picture held by a renderer; opaque to nodes. Shared so that sprites swapping
/// pictures and the renderer's cache can both keep it alive.
class Texture {
 public:
  virtual ~Texture() = default;
  /// Pixel size, which is also its natural size in design points.
  virtual Size size() const = 0;
};

enum class TextAlign { Left, Center, Right };

/// What a label asks to be rasterised.
struct TextRequest {
  std::string text;      ///< UTF-8; '\n' breaks lines
  std::string fontPath;  ///< full path of a TTF/TTC file
  float fontSize = 24;   ///< design points
  Size box;              ///< 0 width: no wrapping; 0 height: grows with the text
  TextAlign align = TextAlign::Left;
  float lineHeight = 0;  ///< design points between baselines; 0: the font's own
};

/// Text rasterised in white with alpha, to be tinted when drawn; size() is the label's
/// content size (real glyph metrics).
using TextImage = std::shared_ptr<Texture>;

/// The drawing half of the platform seam. Nodes draw through it in design points; the
/// backend maps design space to its pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Loads a picture from a resolved full path (cached by path). A missing or unreadable file
  /// gives a visible 64 x 64 placeholder naming the file, logged once; never null.
  virtual std::shared_ptr<Texture> loadTexture(const std::string& fullPath) = 0;
  /// The picture's file has changed: it is read again, at the size it had, for every node
  /// showing it. A renderer that keeps no pictures has nothing to do.
  virtual void reloadPicture(const std::string& /*fullPath*/) {}
  /// Lays out and rasterises text. A font that cannot be opened is replaced by a system
  /// Japanese font (logged once); null only when no font at all can be opened.
  virtual TextImage renderText(const TextRequest& request) = 0;

  /// Draws `source` (in texture pixels, origin top left; empty: the whole picture) stretched
  /// over the rectangle (0,0)-(size) of node space, mapped to design space by `toDesign`,
  /// tinted and faded by `tint` (alpha = opacity). Textures of another renderer draw nothing.
  virtual void drawTexture(const Texture& texture, const Rect& source,
                           const AffineTransform& toDesign, Size size, Color4B tint) = 0;
  /// Fills the rectangle (0,0)-(size) of node space.
  virtual void fillRect(const AffineTransform& toDesign, Size size, Color4B color) = 0;

  /// Clipping to design-space rectangles, nested by intersection. Nothing is ever drawn
  /// outside the design area; a pop without a push is ignored; each frame starts unclipped.
  virtual void pushClip(const Rect& designRect) = 0;
  virtual void popClip() = 0;

  /// Set for a frame that a fade's veil mostly hides: a picture still being decoded may then
  /// be left out of it instead of being waited for. Cleared, every picture drawn is waited for.
  virtual void setFrameMostlyHidden(bool hidden) { (void)hidden; }
  /// True when something was left out since the frame was last set mostly hidden.
  virtual bool leftSomethingOut() const { return false; }
};

}  // namespace engine
