/*
 * Checks the search for the "changed" meta tag in the text of a page. A case pairs a body with the
 * piece expected from it: from the word meta up to, but without, the next "/>", or nothing when
 * either part is missing. A table covers whole bodies, and a separate test passes views shorter
 * than their buffer.
 */
#include "screens/news_marker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct MarkerCase {
  const char* name;
  std::string body;
  std::optional<std::string> marker;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class NewsMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(NewsMarkerTest, FindsTheTagUpToItsEnd) {
  EXPECT_EQ(findNewsMarker(GetParam().body), GetParam().marker);
}

using namespace std::string_literals;

// The zero-byte case needs the s suffix: a plain literal would end at its first zero byte and give
// an empty body. The lambda names each test after its case, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bodies, NewsMarkerTest,
    ::testing::Values(
        MarkerCase{"page", "<head><meta name=\"changed\" content=\"2024-05-01\" /></head>",
                   "meta name=\"changed\" content=\"2024-05-01\" "},
        MarkerCase{"first_of_two",
                   "<meta name=\"changed\" content=\"a\"/><meta name=\"changed\" content=\"b\"/>",
                   "meta name=\"changed\" content=\"a\""},
        MarkerCase{"close_before_the_marker_is_not_used", "/> meta name=\"changed\" x />",
                   "meta name=\"changed\" x "},
        MarkerCase{"empty_content", "meta name=\"changed\"/>", "meta name=\"changed\""},
        MarkerCase{"no_marker", "<meta name=\"author\" content=\"x\" />", std::nullopt},
        MarkerCase{"other_quotes", "<meta name='changed' content='x' />", std::nullopt},
        MarkerCase{"never_closed", "<meta name=\"changed\" content=\"x\">", std::nullopt},
        MarkerCase{"marker_at_the_very_end", "<html>meta name=\"changed\"", std::nullopt},
        MarkerCase{"marker_cut_short", "<html>meta name=\"chang", std::nullopt},
        MarkerCase{"half_a_close", "meta name=\"changed\" /", std::nullopt},
        MarkerCase{"empty_body", "", std::nullopt},
        MarkerCase{"zero_bytes_kept", "\0meta name=\"changed\"\0\xff/>"s,
                   "meta name=\"changed\"\0\xff"s}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST(NewsMarker, ReadsNothingBeyondTheViewItIsGiven) {
  // The bytes after the view would complete the tag; they must not be seen.
  const std::string page = "meta name=\"changed\" x />";
  // This view ends just before "/>". The 10 bytes of the next one hold only "meta name=", so there
  // the marker itself is incomplete.
  const std::string_view cut(page.data(), page.size() - 2);
  EXPECT_EQ(findNewsMarker(cut), std::nullopt);
  const std::string_view markerOnly(page.data(), 10);
  EXPECT_EQ(findNewsMarker(markerOnly), std::nullopt);
}

}  // namespace
