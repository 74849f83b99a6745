#include "rules/title_table.h"

#include "rules/band_lookup.h"

#include <array>
#include <climits>

namespace rules {
namespace {

struct TitleBand {
  int first;  ///< lowest LEVEL that carries the title
  std::string_view title;
};

// clang-format off
constexpr std::array<TitleBand, 12> kTitleBands = {{
    {INT_MIN, "ど素人"},
    {6,       "研修中"},
    {12,      "アルバイト"},
    {18,      "スタッフ"},
    {23,      "頼れる先輩"},
    {30,      "リーダー"},
    {37,      "店長候補"},
    {42,      "店長"},
    {48,      "社長"},
    {55,      "達人"},
    {60,      "名人"},
    {65,      "ネ申"},
}};
// clang-format on

}  // namespace

std::string_view titleForLevel(int level) { return bandFor<TitleBand>(kTitleBands, level).title; }

}  // namespace rules
