#pragma once

#include <string>
#include <utility>

namespace harness {

/// How one scenario line ended: it held, an expectation failed (what was expected and what
/// was found), or the line could not be run (why).
struct Outcome {
  enum class Kind { Held, Failed, Error };

  Kind kind = Kind::Held;
  std::string expected;
  std::string found;
  std::string why;

  static Outcome held() { return {}; }
  static Outcome failed(std::string expected, std::string found) {
    return {Kind::Failed, std::move(expected), std::move(found), {}};
  }
  static Outcome error(std::string why) { return {Kind::Error, {}, {}, std::move(why)}; }
  /// Held when `holds`, else failed with the two descriptions.
  static Outcome check(bool holds, std::string expected, std::string found) {
    return holds ? held() : failed(std::move(expected), std::move(found));
  }

  bool isHeld() const { return kind == Kind::Held; }
};

}  // namespace harness
