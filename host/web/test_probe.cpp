// A look into the running game for the browser tests (tests/web): the screen shown, where a
// named node is, a stored value, the frames and the volumes. The page offers it as
// fryerProbe (test_probe.js). It only reads: nothing of the game changes through it.
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "node_finder.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <string>

namespace {

// Answers stay valid until the next question; the page copies them at once.
std::string answer;

const char* reply(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The screen a scene holds: a screen class's own scene, else the first layer in it.
std::string screenOf(const engine::Scene* scene) {
  if (scene == nullptr) return "";
  if (scene->className() != "Scene") return scene->className();
  for (const engine::Node* child : scene->children()) {
    if (dynamic_cast<const engine::Layer*>(child) != nullptr) return child->className();
  }
  return scene->className();
}

std::string textOf(const engine::Node& node) {
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  return label != nullptr ? ",\"text\":" + quoted(label->string()) : "";
}

std::string hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* fryer_probe_state() {
  engine::Director& director = engine::Director::instance();
  return reply("{\"scene\":" + quoted(screenOf(director.runningScene())) +
               ",\"transitioning\":" + (director.isTransitioning() ? "true" : "false") +
               ",\"animating\":" + (director.isAnimating() ? "true" : "false") +
               ",\"frames\":" + std::to_string(director.frameCount()) +
               ",\"musicVolume\":" + number(engine::audio().musicVolume()) +
               ",\"effectsVolume\":" + number(engine::audio().effectsVolume()) + "}");
}

// A node of the running scene, or else of the overlay over every scene, named as scenarios
// name them (NAME, A/B, #TAG, img:FILE, text:TEXT): its centre and size in design points, and
// a label's text.
EMSCRIPTEN_KEEPALIVE const char* fryer_probe_node(const char* name) {
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = director.runningScene();
  engine::Node* node = scene != nullptr ? harness::findNode(*scene, name) : nullptr;
  if (node == nullptr) node = harness::findNode(director.overlay(), name);
  if (node == nullptr) return reply("null");
  const engine::Size size = node->contentSize();
  const engine::Vec2 centre = harness::centreOf(*node);
  return reply("{\"x\":" + number(centre.x) + ",\"y\":" + number(centre.y) +
               ",\"width\":" + number(size.width) + ",\"height\":" + number(size.height) +
               ",\"visible\":" + (node->isVisibleInTree() ? "true" : "false") + textOf(*node) +
               "}");
}

// The stored value as text (bytes in hex), null when absent.
EMSCRIPTEN_KEEPALIVE const char* fryer_probe_store(const char* key) {
  const engine::KvStore& store = engine::KvStore::shared();
  const auto kind = store.kindOf(key);
  if (!kind) return reply("null");
  switch (*kind) {
    case engine::KvStore::Kind::Bool:
      return reply(store.getBool(key, false) ? "true" : "false");
    case engine::KvStore::Kind::Int:
      return reply(std::to_string(store.getInt(key, 0)));
    case engine::KvStore::Kind::Float:
      return reply(number(store.getFloat(key, 0)));
    case engine::KvStore::Kind::Double:
      return reply(number(store.getDouble(key, 0)));
    case engine::KvStore::Kind::String:
      return reply(quoted(store.getString(key, "")));
    case engine::KvStore::Kind::Bytes:
      return reply(quoted(hex(store.getBytes(key).value_or(std::vector<uint8_t>{}))));
  }
  return reply("null");
}
}
