/*
 * Follows pictures from file to screen: the decoders that turn files into ARGB surfaces, the
 * header reader that learns a PNG's size without decoding it, and the renderer that combines the
 * two. A texture knows its size as soon as it is loaded, while its pixels may come later, either
 * when it is first drawn or in the course of following frames. Small helpers write good,
 * translucent and damaged files into a scratch folder for each test.
 */
#include "canvas_fixture.h"
#include "common/picture_decoder.h"
#include "common/picture_file_size.h"
#include "common/sdl_renderer.h"
#include "engine/log.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::PictureDecoder;
using engine::PictureJob;
using engine::Rect;

// Every pixel has alpha 0x80, so the decoder must report the picture as not opaque. A failed
// assertion here leaves only this helper, not the calling test.
void writeHalfClearPng(const std::string& path) {
  engine::SurfacePtr surface = engine::makeArgbSurface(4, 4);
  SDL_FillRect(surface.get(), nullptr, 0x80FF0000);
  ASSERT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
}

// Keeps the header of a good picture and spoils everything after it.
void writeDamagedPng(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk: length 4, type 4, data 13,
  // checksum 4. Offset 33 is the first byte after them, so the size stays readable while the pixel
  // data is lost.
  for (std::size_t i = 33; i < bytes.size(); ++i) bytes[i] = 'x';
  std::ofstream(to, std::ios::binary) << bytes;
}

// Holds a factory rather than a decoder, so each use starts with a fresh one and no queued jobs.
struct DecoderKind {
  const char* name;
  std::function<std::unique_ptr<PictureDecoder>()> make;
};

const DecoderKind kDecoders[] = {
    {"inline", [] { return engine::makeInlinePictureDecoder(); }},
    {"two workers", [] { return engine::makeThreadedPictureDecoder(2); }},
};

TEST(PictureDecoder, EveryKindDecodesToArgbAndTellsOpaqueFromTranslucentAndBroken) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("opaque.png"), 8);
  writeHalfClearPng(dir.file("clear.png"));
  std::ofstream(dir.file("broken.png")) << "not a picture";
  for (const DecoderKind& kind : kDecoders) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<PictureDecoder> decoder = kind.make();
    // Later checks go by index: 0 is opaque, 1 translucent, 2 broken and 3 absent.
    std::vector<std::shared_ptr<PictureJob>> jobs;
    for (const char* name : {"opaque.png", "clear.png", "broken.png", "absent.png"}) {
      jobs.push_back(decoder->decode(dir.file(name)));
    }
    decoder->work(std::chrono::seconds(5));
    // Each job is finished explicitly before its result is read, so the checks below don't hang on
    // how far the workers got.
    for (auto& job : jobs) decoder->finish(*job);
    for (auto& job : jobs) EXPECT_TRUE(job->done()) << job->path;
    ASSERT_NE(jobs[0]->pixels, nullptr);
    EXPECT_EQ(jobs[0]->pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(jobs[0]->pixels->w, 8);
    EXPECT_TRUE(jobs[0]->opaque);
    ASSERT_NE(jobs[1]->pixels, nullptr);
    EXPECT_FALSE(jobs[1]->opaque);
    // A failed job still counts as done; callers tell it apart by its null pixels and its error
    // text.
    for (int broken : {2, 3}) {
      EXPECT_EQ(jobs[broken]->pixels, nullptr);
      EXPECT_FALSE(jobs[broken]->error.empty());
    }
  }
}

// With no worker thread the outcome is predictable: decode only queues the job, and it stays
// undone until work is given time.
TEST(PictureDecoder, WithoutThreadsTheFramesSpareTimeDoesTheWork) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("a.png"), 8);
  std::unique_ptr<PictureDecoder> decoder = engine::makeInlinePictureDecoder();
  std::shared_ptr<PictureJob> job = decoder->decode(dir.file("a.png"));
  EXPECT_FALSE(job->done());
  decoder->work(std::chrono::microseconds(0));
  EXPECT_FALSE(job->done()) << "no time given, nothing done";
  decoder->work(std::chrono::seconds(5));
  EXPECT_TRUE(job->done());
}

TEST(PngFileSize, ReadsTheHeaderOnlyAndBelievesNoNonsense) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("good.png"), 12);
  writeDamagedPng(dir.file("good.png"), dir.file("damaged.png"));
  std::ofstream(dir.file("text.png")) << "not a picture at all, though long enough for a header";
  // Only four bytes, so the file ends inside the signature.
  std::ofstream(dir.file("short.png")) << "\x89PNG";
  std::string huge = "\x89PNG\r\n\x1A\n";
  // The explicit length is needed because the literal contains zero bytes, at which a plain C
  // string would stop. The 16 bytes are chunk length, type, width 0x7FFFFFFF and height 1: a
  // well-formed start with an absurd width, which must give no size.
  huge += std::string("\0\0\0\x0DIHDR\x7F\xFF\xFF\xFF\0\0\0\x01", 16);
  std::ofstream(dir.file("huge.png"), std::ios::binary) << huge;
  const struct {
    const char* name;
    std::optional<Size> size;
  } cases[] = {
      {"good.png", Size{12, 12}},  {"damaged.png", Size{12, 12}}, {"text.png", std::nullopt},
      {"short.png", std::nullopt}, {"huge.png", std::nullopt},    {"absent.png", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::pngFileSize(dir.file(c.name)), c.size) << c.name;
}

class PictureLoadingTest : public CanvasTest {
 protected:
  void SetUp() override {
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::resetOnce();
  }
  void TearDown() override { engine::LogCapture::setEchoToStderr(true); }
  // Gives access to awaitingPictures. The cast is unchecked, so it holds only as long as the
  // headless backend draws with an SdlRenderer.
  engine::SdlRenderer& renderer() { return static_cast<engine::SdlRenderer&>(backend.renderer()); }

  ScratchDir dir;
};

TEST_F(PictureLoadingTest, APictureHasItsSizeAtOnceAndIsWholeWhenFirstDrawn) {
  writeQuadrantPng(dir.file("quad.png"), 64);
  std::shared_ptr<engine::Texture> picture = renderer().loadTexture(dir.file("quad.png"));
  EXPECT_EQ(picture->size(), (Size{64, 64}));
  drawFrame([&](engine::Renderer& r) {
    // An empty source rectangle stands for the whole picture, as the red top-left and white
    // bottom-right probes confirm.
    r.drawTexture(*picture, Rect{}, translation(0, 0), {64, 64}, kWhite);
  });
  EXPECT_EQ(at(16, 48), kRed);
  EXPECT_EQ(at(48, 16), kWhite);
  EXPECT_EQ(renderer().awaitingPictures(), 0u);
}

TEST_F(PictureLoadingTest, PicturesNotDrawnArriveWithinTheFollowingFrames) {
  for (int i = 0; i < 8; ++i) writeQuadrantPng(dir.file(std::to_string(i) + ".png"), 256);
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  for (int i = 0; i < 8; ++i)
    pictures.push_back(renderer().loadTexture(dir.file(std::to_string(i) + ".png")));
  // Counted before any frame has run, so all eight are still outstanding.
  EXPECT_EQ(renderer().awaitingPictures(), 8u);
  // The frames draw nothing, so the pictures must arrive through the frames themselves. The limit
  // of 600 makes a stalled decoder fail the test instead of hanging it.
  for (int frame = 0; frame < 600 && renderer().awaitingPictures() > 0; ++frame) {
    drawFrame([](engine::Renderer&) {});
  }
  EXPECT_EQ(renderer().awaitingPictures(), 0u);
}

TEST_F(PictureLoadingTest, DamageAfterAGoodHeaderShowsAPlaceholderOfThatSizeLoggedOnce) {
  writeQuadrantPng(dir.file("good.png"), 64);
  writeDamagedPng(dir.file("good.png"), dir.file("damaged.png"));
  std::shared_ptr<engine::Texture> picture = renderer().loadTexture(dir.file("damaged.png"));
  // The size comes from the intact header, before the damage further on is noticed, and the
  // placeholder must keep it so that layouts don't shift.
  EXPECT_EQ(picture->size(), (Size{64, 64}));
  drawFrame([&](engine::Renderer& r) {
    r.drawTexture(*picture, Rect{}, translation(0, 0), {64, 64}, kWhite);
  });
  EXPECT_EQ(at(3, 60), (Color4B{255, 0, 255, 255})) << "the placeholder's magenta corner";
  int mentions = 0;
  for (const std::string& line : engine::LogCapture::lines()) {
    // Both texts must be on the same line; the comparison adds 1 or 0.
    mentions += line.find("missing picture") != std::string::npos &&
                line.find("damaged.png") != std::string::npos;
  }
  EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace backend_test
