#pragma once

#include "engine/backend.h"
#include "engine/director.h"
#include "engine/renderer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine_test {

/// A picture that only knows its size and where it came from.
class FakeTexture : public engine::Texture {
 public:
  FakeTexture(std::string source, engine::Size size) : source_(std::move(source)), size_(size) {}
  engine::Size size() const override { return size_; }
  const std::string& source() const { return source_; }

 private:
  std::string source_;
  engine::Size size_;
};

/// One drawing call as the renderer received it.
struct DrawCall {
  enum class Kind { Texture, Fill } kind;
  std::string source;  ///< picture path or text; empty for fills
  engine::AffineTransform toDesign;
  engine::Size size;
  engine::Color4B tint;
};

/// Records what nodes ask of a renderer. Pictures have the sizes set in `pictureSizes`
/// (64 x 64 otherwise, like a placeholder); text is 10 points wide per byte and one font
/// size high per line, or the box it is given.
class FakeRenderer : public engine::Renderer {
 public:
  std::shared_ptr<engine::Texture> loadTexture(const std::string& fullPath) override {
    loads.push_back(fullPath);
    auto it = pictureSizes.find(fullPath);
    return std::make_shared<FakeTexture>(
        fullPath, it != pictureSizes.end() ? it->second : engine::Size{64, 64});
  }

  engine::TextImage renderText(const engine::TextRequest& request) override {
    texts.push_back(request);
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    for (char c : request.text) {
      if (c == '\n') {
        ++lines;
        current = 0;
      } else {
        longest = std::max(longest, ++current);
      }
    }
    const float lineHeight = request.lineHeight > 0 ? request.lineHeight : request.fontSize;
    engine::Size size{10.0f * static_cast<float>(longest), lineHeight * static_cast<float>(lines)};
    if (request.box.width > 0) size.width = request.box.width;
    if (request.box.height > 0) size.height = request.box.height;
    return std::make_shared<FakeTexture>(request.text, size);
  }

  void drawTexture(const engine::Texture& texture, const engine::Rect&,
                   const engine::AffineTransform& toDesign, engine::Size size,
                   engine::Color4B tint) override {
    const auto& fake = static_cast<const FakeTexture&>(texture);
    draws.push_back({DrawCall::Kind::Texture, fake.source(), toDesign, size, tint});
  }

  void fillRect(const engine::AffineTransform& toDesign, engine::Size size,
                engine::Color4B color) override {
    draws.push_back({DrawCall::Kind::Fill, "", toDesign, size, color});
  }

  void pushClip(const engine::Rect& rect) override { clips.push_back(rect); }
  void popClip() override { ++clipsPopped; }
  /// Each mostly hidden frame leaves something out while `hiddenFramesLeavingOut` lasts.
  void setFrameMostlyHidden(bool hidden) override {
    if (!hidden) return;
    leftOut = hiddenFramesLeavingOut > 0;
    if (leftOut) --hiddenFramesLeavingOut;
  }
  bool leftSomethingOut() const override { return leftOut; }

  std::map<std::string, engine::Size> pictureSizes;
  std::vector<std::string> loads;
  std::vector<engine::TextRequest> texts;
  std::vector<DrawCall> draws;
  std::vector<engine::Rect> clips;
  int clipsPopped = 0;
  int hiddenFramesLeavingOut = 0;
  bool leftOut = false;
};

/// A backend without a window: input is queued by the test, frames are counted.
class FakeBackend : public engine::Backend {
 public:
  std::string name() const override { return "fake"; }
  void setDesignSize(engine::Size size) override { designSize = size; }
  engine::Renderer& renderer() override { return fakeRenderer; }
  void beginFrame() override {
    fakeRenderer.draws.clear();
    ++framesBegun;
  }
  void endFrame() override { ++framesEnded; }
  void pollEvents(std::vector<engine::InputEvent>& out) override {
    out.insert(out.end(), queued.begin(), queued.end());
    queued.clear();
  }
  void waitForNextFrame(double) override {}
  bool saveScreenshot(const std::string&) override { return false; }
  void setTextEntry(bool on, engine::Rect area) override {
    keyboardShown = on;
    keyboardArea = area;
  }

  void push(engine::InputEvent::Kind kind, engine::Vec2 point = {}, int touchId = 0) {
    queued.push_back({kind, touchId, point});
  }

  FakeRenderer fakeRenderer;
  engine::Size designSize;
  std::vector<engine::InputEvent> queued;
  int framesBegun = 0;
  int framesEnded = 0;
  bool keyboardShown = false;
  engine::Rect keyboardArea;
};

/// Installs a fake backend in the director for one test and leaves the director clean.
class DirectorFixture {
 public:
  DirectorFixture() {
    engine::Director::instance().reset();
    engine::Director::instance().setBackend(&backend);
    engine::Director::instance().setDesignSize({640, 1136});
  }
  ~DirectorFixture() {
    engine::Director::instance().reset();
    engine::Director::instance().setBackend(nullptr);
  }

  FakeBackend backend;
};

}  // namespace engine_test
