/*
 * Animates a one-off burst of small coloured rectangles. The constructor gives the pieces random
 * motion, life and look and asks for updates; update then ages and moves them, and draw works out
 * width and fade from age alone. A piece is finished once its age reaches its life, and the node
 * leaves its parent when no piece is left.
 */
#include "engine/particle_burst.h"

#include "engine/random.h"
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float between(float low, float high) {
  // Equal or swapped bounds give a fixed value; the distribution itself needs low to be no more
  // than high.
  if (high <= low) return low;
  return std::uniform_real_distribution<float>(low, high)(sharedRandom());
}

// The last part of a piece's life in which it fades out.
constexpr float kFadingPart = 0.35f;

}  // namespace

std::vector<Color3B> defaultBurstColours() {
  return {{255, 80, 80}, {255, 210, 60}, {90, 200, 255}, {120, 220, 120}};
}

ParticleBurst::ParticleBurst(const BurstLook& look) : gravity_(look.gravity), drag_(look.drag) {
  pieces_.resize(static_cast<std::size_t>(std::max(0, look.count)));
  for (Piece& piece : pieces_) {
    const float radians = between(look.angleFrom, look.angleTo) * std::numbers::pi_v<float> / 180;
    const float speed = between(look.speedMin, look.speedMax);
    piece.velocity = {speed * std::cos(radians), speed * std::sin(radians)};
    piece.life = between(look.lifeMin, look.lifeMax);
    piece.size = between(look.sizeMin, look.sizeMax);
    piece.flutter = between(look.flutterMin, look.flutterMax);
    piece.phase = between(0, 1);
    // An empty list leaves the piece its default colour; without this test size() - 1 would wrap
    // around.
    if (!look.colours.empty()) {
      piece.colour = look.colours[std::uniform_int_distribution<std::size_t>(
          0, look.colours.size() - 1)(sharedRandom())];
    }
  }
  scheduleUpdate();
}

std::size_t ParticleBurst::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.age < p.life; }));
}

void ParticleBurst::update(float dt) {
  // Held at 0 or above: a drag of 3 over a step of 0.5 would give -0.5 and send pieces backwards.
  const float slowing = std::max(0.0f, 1 - drag_ * dt);
  for (Piece& piece : pieces_) {
    if (piece.age >= piece.life) continue;
    piece.age += dt;
    piece.velocity = {piece.velocity.x * slowing, piece.velocity.y * slowing - gravity_ * dt};
    piece.position = {piece.position.x + piece.velocity.x * dt,
                      piece.position.y + piece.velocity.y * dt};
  }
  // Finished pieces stay in the vector, so the live count decides. A burst of no pieces leaves on
  // its first update.
  if (liveCount() == 0) removeFromParent();
}

void ParticleBurst::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const float opacity = displayedOpacity() / 255.0f;
  for (const Piece& piece : pieces_) {
    if (piece.age >= piece.life) continue;
    const float left = piece.life - piece.age;
    // A piece of life 2 fades over its last 0.7, so with 0.35 left the fade is 0.5.
    const float fade = std::min(1.0f, left / (piece.life * kFadingPart));
    // Phase and flutter count whole turns: phase 0.25 and flutter 2 at age 0.5 make 1.25 turns,
    // where the cosine is 0 and the width rests on its floor of 0.15 of the size.
    const float turn = 2 * std::numbers::pi_v<float> * (piece.phase + piece.flutter * piece.age);
    const float width = piece.size * std::max(0.15f, std::fabs(std::cos(turn)));
    const float height = piece.size * 0.6f;
    // Taking off half the extent keeps the piece centred on its position while its width swings.
    const AffineTransform at{
        1, 0, 0, 1, piece.position.x - width / 2, piece.position.y - height / 2};
    const auto alpha = static_cast<uint8_t>(std::lround(255 * fade * opacity));
    renderer.fillRect(toDesign * at, {width, height},
                      {piece.colour.r, piece.colour.g, piece.colour.b, alpha});
  }
}

}  // namespace engine
