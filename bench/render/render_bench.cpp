// Whole frames of the headless backend: begin (clear), the tree drawn through the renderer,
// end (the frame kept for screenshots).
//   BM_TreeOf200Nodes  - 100 sprites and 100 labels spread over the screen.
//   BM_FryerLikeScreen - a full-screen background, 15 turning characters, 30 labels, three
//                        colour layers and a ticker strip scrolling inside its clip.
//   BM_ZoomedTurnedPicture - one character scaled 60 times and turning: only what shows of
//                        it may cost anything.
//   BM_FryerLikeScreenCelebrating - the fryer-like screen under a level-up: a dimming layer,
//                        a burst of 70 pieces and one of 32 started again as they end, an
//                        outlined LEVEL, "+N" outlined and the A-POINT counter rolling.
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/node_handle.h"
#include "engine/particle_burst.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine;

// One of the search paths given in SetUp, which lets labels name the font by its bare file name.
const char* const kFontFolder = "/usr/share/fonts/opentype/ipafont-gothic";
const char* const kFont = "ipag.ttf";

// Pictures with some detail, so the blits are not of one flat colour.
void writePicture(const std::filesystem::path& path, int w, int h, uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixels further than w / 2 from the centre are transparent. The 128 by 128 picture loses
      // only its corners; the 640 by 1136 background has a radius of 320, so just rows 248 to 888
      // hold anything opaque.
      bool edge = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) > (w / 2) * (w / 2);
      Uint8 alpha = edge ? 0 : 255;
      // The pitch counts bytes and may include padding, so it is divided by the 4 bytes of a pixel
      // to step from row to row.
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          SDL_MapRGBA(s->format, random() % 256, (x * 255) / w, (y * 255) / h, alpha);
    }
  }
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
}

// The fixture keeps its scene to itself: the director gets the backend and the design size but
// never runs the scene.
class RenderBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    LogCapture::setEchoToStderr(false);
    folder_ = std::filesystem::temp_directory_path() / "fryer-render-bench";
    std::filesystem::create_directories(folder_);
    writePicture(folder_ / "bg.png", 640, 1136, 1);
    writePicture(folder_ / "chara.png", 128, 128, 2);
    writePicture(folder_ / "icon.png", 48, 48, 3);
    // Needed before a benchmark makes its sprites and labels, which are looked up by file name
    // alone.
    FileUtils::instance().setSearchPaths({folder_.string(), kFontFolder});
    backend_ = std::make_unique<HeadlessBackend>(Size{640, 1136});
    Director::instance().setBackend(backend_.get());
    Director::instance().setDesignSize({640, 1136});
    scene_ = Scene::create();
  }

  void TearDown(benchmark::State&) override {
    // The nodes go first, then the director's pointer to the backend, then the backend itself; the
    // pictures are deleted last.
    scene_.reset();
    Director::instance().reset();
    Director::instance().setBackend(nullptr);
    backend_.reset();
    std::filesystem::remove_all(folder_);
  }

 protected:
  // Draws without a step of the director, so no time passes for the scene here. Whatever should
  // move has to be moved by the benchmark before this call.
  void drawFrame() {
    backend_->beginFrame();
    scene_->visit(backend_->renderer(), AffineTransform{});
    backend_->endFrame();
  }

  std::filesystem::path folder_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Scene> scene_;
};

BENCHMARK_DEFINE_F(RenderBench, BM_TreeOf200Nodes)(benchmark::State& state) {
  // Ten columns 60 apart and ten rows 100 apart, each label 40 from its icon in y: i = 37 puts the
  // icon at (460, 360) and the label at (460, 400).
  for (int i = 0; i < 100; ++i) {
    auto& icon = scene_->add(Sprite::create("icon.png"));
    icon.setPosition(40.0f + (i % 10) * 60, 60.0f + (i / 10) * 100);
    auto& label = scene_->add(Label::createWithTTF("レベル " + std::to_string(i), kFont, 20));
    label.setPosition(40.0f + (i % 10) * 60, 100.0f + (i / 10) * 100);
  }
  for (auto _ : state) drawFrame();
}

// What of the fryer-like screen moves from frame to frame.
struct FryerLike {
  // Not owned: the scene holds the characters and the ticker, so this struct is of use only while
  // that scene lives.
  std::vector<Sprite*> characters;
  Label* ticker = nullptr;
  float x = 640;
  float angle = 0;

  // Moves by a fixed amount per call, not by elapsed time, so the frames drawn do not depend on
  // how fast the machine is. The ticker must have been set.
  void step() {
    angle += 3;
    for (Sprite* chara : characters) chara->setRotation(angle);
    // From 640 the text takes 821 steps of 2 to reach -1002, the first value below -1000, and the
    // next step puts it back at 640: a cycle of 822 frames.
    x = x < -1000 ? 640 : x - 2;
    ticker->setPosition(x, 8);
  }
};

FryerLike addFryerLikeScreen(Scene& scene) {
  FryerLike screen;
  scene.add(Sprite::create("bg.png")).setPosition(320, 568);
  // Three columns by five rows: slot 14 is in column 2, row 4, at (530, 800).
  for (int slot = 0; slot < 15; ++slot) {
    auto& chara = scene.add(Sprite::create("chara.png"), 1);
    chara.setPosition(110.0f + (slot % 3) * 210, 200.0f + (slot / 3) * 150);
    screen.characters.push_back(&chara);
  }
  scene.add(LayerColor::create({0, 0, 0, 96}, {640, 120}), 2).setPosition(0, 1016);
  scene.add(LayerColor::create({255, 200, 0, 160}, {600, 80}), 2).setPosition(20, 20);
  // Covers the whole screen at about a quarter opacity (64 of 255), so every frame has one
  // full-screen blend on top of the background.
  scene.add(LayerColor::create({255, 255, 255, 64}, {640, 1136}), 3);
  for (int i = 0; i < 30; ++i) {
    auto& label =
        scene.add(Label::createWithTTF(std::to_string(1000 * i) + " A-POINT", kFont, 22), 4);
    label.setPosition(110.0f + (i % 3) * 210, 150.0f + (i / 3) * 90);
  }
  auto& strip = scene.add(Node::create(), 5);
  strip.setContentSize({640, 48});
  strip.setPosition(0, 1040);
  // The ticker text is moved across and beyond the strip's 640 by 48 area; the clip keeps the
  // parts outside from showing.
  strip.setClippingEnabled(true);
  screen.ticker = &strip.add(Label::createWithTTF(
      "お知らせ：新しいキャラクターが登場しました！ 今週はスピードアップが半額です", kFont, 28));
  // With the anchor in the corner, the position is where the text begins, so x = 640 puts it just
  // past the strip's right edge.
  screen.ticker->setAnchorPoint({0, 0});
  return screen;
}

BENCHMARK_DEFINE_F(RenderBench, BM_FryerLikeScreen)(benchmark::State& state) {
  FryerLike screen = addFryerLikeScreen(*scene_);
  for (auto _ : state) {
    screen.step();
    drawFrame();
  }
}

BENCHMARK_DEFINE_F(RenderBench, BM_FryerLikeScreenCelebrating)(benchmark::State& state) {
  FryerLike screen = addFryerLikeScreen(*scene_);
  auto& counter = scene_->add(Label::createWithTTF("1,200", kFont, 24), 6);
  counter.setPosition(290, 1006);
  auto& reward = scene_->add(Label::createWithTTF("+150", kFont, 56), 6);
  reward.enableOutline({74, 44, 23}, 3.5f);
  reward.setPosition(200, 700);
  // The level label and the bursts are added to this layer rather than to the scene, so they
  // belong to it and are drawn with it.
  auto& dim = scene_->add(LayerColor::create({0, 0, 0, 100}, {640, 1136}), 7);
  auto& level = dim.add(Label::createWithTTF("LEVEL 21", kFont, 64));
  level.enableOutline({120, 44, 16}, 4.5f);
  level.setPosition(320, 905);
  BurstLook big;
  big.count = 70;
  BurstLook small;
  small.count = 32;
  // A handle gives null before its first burst and again once that burst is gone, which the loop
  // takes as the sign to start a new one.
  NodeHandle bursts[2];
  // A fixed seed ahead of the first burst makes whatever draws on the shared generator repeat from
  // run to run.
  seedSharedRandom(5);
  long shown = 1200;
  for (auto _ : state) {
    screen.step();
    for (int i = 0; i < 2; ++i) {
      if (bursts[i].get() == nullptr) {
        auto& burst = dim.add(ParticleBurst::create(i == 0 ? big : small));
        burst.setPosition(320, 830);
        bursts[i] = burst.handle();
      }
      // The director does not run this scene, so each burst is moved on by hand, a sixtieth of a
      // second per frame.
      if (auto* burst = bursts[i].get()) burst->update(1.0f / 60);
    }
    // Counts up to 1350 and returns to 1200, so the counter gets a different text in every frame.
    shown = shown >= 1350 ? 1200 : shown + 1;
    // Adding 1000 and dropping the first digit keeps three digits after the comma: 1207 gives "1"
    // and "207", and a remainder of 5 would give "005".
    counter.setString(std::to_string(shown / 1000) + "," +
                      std::to_string(shown % 1000 + 1000).substr(1));
    drawFrame();
  }
}

BENCHMARK_DEFINE_F(RenderBench, BM_ZoomedTurnedPicture)(benchmark::State& state) {
  auto& chara = scene_->add(Sprite::create("chara.png"));
  chara.setPosition(320, 568);
  // The 128 pixel picture becomes 7680 on a side, far larger than the 640 by 1136 screen, so
  // nearly all of it lies outside.
  chara.setScale(60);
  float angle = 0;
  for (auto _ : state) {
    chara.setRotation(angle += 7);
    drawFrame();
  }
}

BENCHMARK_REGISTER_F(RenderBench, BM_TreeOf200Nodes)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(RenderBench, BM_FryerLikeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(RenderBench, BM_FryerLikeScreenCelebrating)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(RenderBench, BM_ZoomedTurnedPicture)->Unit(benchmark::kMillisecond);

}  // namespace
