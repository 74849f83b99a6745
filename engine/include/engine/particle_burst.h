#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <memory>
#include <vector>

namespace engine {

/// Red, yellow, sky blue and green.
std::vector<Color3B> defaultBurstColours();

/// How one burst of confetti flies. Angles in degrees, counter-clockwise from the right
/// (90 is straight up); speeds in design points a second; sizes in design points.
struct BurstLook {
  int count = 40;
  float angleFrom = 0;
  float angleTo = 360;
  float speedMin = 250;
  float speedMax = 600;
  /// Design points a second squared, downwards when positive.
  float gravity = 900;
  /// Each piece slows by this fraction of its speed every second (air).
  float drag = 0.9f;
  float lifeMin = 0.9f;
  float lifeMax = 1.5f;
  float sizeMin = 8;
  float sizeMax = 16;
  /// Turns a second of the flutter with which each piece shows its edge and its face.
  float flutterMin = 1.5f;
  float flutterMax = 4;
  /// Picked from at random, one colour a piece.
  std::vector<Color3B> colours = defaultBurstColours();
};

/// A one-off burst of small fluttering pieces that fly out from the node's position, fall
/// and fade, then the node removes itself. Pieces are plain filled rectangles drawn upright
/// (the flutter narrows them instead of turning them), so a burst costs a fill a piece a
/// frame. Draws come from the engine's shared random source, so seeded runs repeat.
class ParticleBurst : public Node {
 public:
  explicit ParticleBurst(const BurstLook& look);
  static std::unique_ptr<ParticleBurst> create(const BurstLook& look) {
    return std::make_unique<ParticleBurst>(look);
  }
  std::string className() const override { return "ParticleBurst"; }

  /// Pieces still flying.
  std::size_t liveCount() const;

  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  struct Piece {
    Vec2 position;  ///< relative to the node's origin
    Vec2 velocity;
    float age = 0;
    float life = 1;
    float size = 10;
    float flutter = 2;  ///< turns a second
    float phase = 0;
    Color3B colour;
  };

  std::vector<Piece> pieces_;
  float gravity_;
  float drag_;
};

}  // namespace engine
