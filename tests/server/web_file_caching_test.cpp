/*
 * Table-driven checks of three HTTP decisions for static web files: how long a path may be cached,
 * whether an If-None-Match header covers an entity tag, and whether a client takes gzip.
 * SCOPED_TRACE names the row in a failure, and EXPECT lets the later rows still run.
 */
#include "src/web_file_caching.h"

#include <gtest/gtest.h>

namespace {

using namespace web_file_caching;

TEST(WebFileCaching, OnlyNamesCarryingAContentHashAreKeptForAYear) {
  const struct {
    const char* path;
    bool hashed;
  } kCases[] = {
      {"/fryer.0123456789abcdef.wasm", true},
      {"/S-300_Main.00112233445566ff.pack", true},
      {"/icon-maskable-512.0123456789abcdef.png", true},
      {"/manifest.0123456789abcdef.webmanifest", true},
      {"/", false},
      {"/index.html", false},
      {"/sw.js", false},
      {"/fryer.0123456789ABCDEF.wasm", false},   // the build writes lower-case hex
      {"/fryer.0123456789abcde.wasm", false},    // 15 digits
      {"/fryer.0123456789abcdef0.wasm", false},  // 17 digits
      {"/fryer.0123456789abcdef.wasm.gz", false},
      {"/a/fryer.0123456789abcdef.js", false},
      {"/.0123456789abcdef.js", false},
      {"/fryer.0123456789abcdef.", false},
  };
  // The true rows share one shape: a single segment with a name, a dot, exactly 16 lower-case hex
  // digits, a dot and an extension.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(isContentHashed(c.path), c.hashed);
    EXPECT_EQ(cacheControl(c.path), c.hashed ? "public, max-age=31536000, immutable" : "no-cache");
  }
}

TEST(WebFileCaching, IfNoneMatchIsComparedWeakly) {
  const struct {
    const char* header;
    bool matches;
  } kCases[] = {
      {"\"5f-1a\"", true}, {"W/\"5f-1a\"", true}, {"\"00-00\", \"5f-1a\"", true},
      {"*", true},         {"", false},           {"\"5f-1b\"", false},
      {"\"5f-1a", false},  {"5f-1a", false},
  };
  // The W/ prefix is ignored and one entry of a list suffices, but a tag lacking either quote
  // matches nothing.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(matches(c.header, "\"5f-1a\""), c.matches);
  }
}

TEST(WebFileCaching, GzipIsSentOnlyToAClientThatTakesIt) {
  const struct {
    const char* header;
    bool takes;
  } kCases[] = {
      {"gzip, deflate, br", true}, {"br;q=1.0, GZIP;q=0.5", true},
      {"gzip;q=0", false},         {"gzip; q=0.000", false},
      {"deflate", false},          {"", false},
      {"x-gzip", false},           {"*", false},
  };
  // Coding names ignore case, a zero q refuses however it is written, and neither "*" nor "x-gzip"
  // counts as gzip.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(takesGzip(c.header), c.takes);
  }
}

}  // namespace
