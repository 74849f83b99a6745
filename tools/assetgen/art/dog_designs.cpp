// The 22 corn-dog dogs: one row of the character table each.
#include "art/dog_design.h"

#include <algorithm>

namespace art {

namespace {

using D = DogDesign;
using E = D::Ears;
using Y = D::Eyes;
using M = D::Mouth;
using P = D::Pattern;
using T = D::Topping;
using A = D::Accessory;
using F = D::Family;
// Keeps a row of the table short, and is constexpr because the table is. The result is opaque:
// 0xe9a746 becomes about 0.91, 0.65, 0.27 with alpha 1. A row fills DogDesign by position, with
// fur, mark and ear first and the accent last, so two swapped colours still compile, while two
// swapped enum columns do not.
constexpr Colour c(uint32_t rgb) { return Colour::hex(rgb); }

// clang-format off
constexpr std::array<DogDesign, kDesignCount> kDesigns{{
  {"ころもん", "いつも元気な揚げたて担当。", F::Brown, "aka",
   c(0xe9a746), c(0xb86a28), c(0xc77a30), E::Floppy, Y::Dot, M::Smile, P::None, T::Ketchup, A::None, c(0xe83b3b)},
  {"ぷりん", "あまえんぼうで、ほめられると照れる。", F::Brown, "pink",
   c(0xeab764), c(0xfff0c8), c(0xc9893e), E::Round, Y::Big, M::Small, P::Belly, T::Mustard, A::Ribbon, c(0xff6fa8)},
  {"まめた", "あちこち走り回るわんぱく者。", F::Brown, "ao",
   c(0xd9954a), c(0x8a5028), c(0x9c5a2c), E::Pointy, Y::Dot, M::Grin, P::Spots, T::Both, A::Bandana, c(0x3f8ff0)},
  {"もなか", "おっとりマイペースなお花好き。", F::Brown, "pink",
   c(0xf0c27a), c(0xd39a52), c(0xd9a35e), E::Folded, Y::Happy, M::Smile, P::None, T::Sugar, A::Flower, c(0xff7fb0)},
  {"ハーブ", "頭の芽をいつも大事に育てている。", F::Brown, "midori",
   c(0xe0a04c), c(0xa8692c), c(0xb87634), E::Long, Y::Sleepy, M::Small, P::None, T::Mustard, A::Sprout, c(0x5cc45a)},
  {"ソーダ", "ぼうしのつばは、いつも前向き。", F::Brown, "ao",
   c(0xd07a3a), c(0xfff0d8), c(0xa85a26), E::Pointy, Y::Wink, M::Tongue, P::Socks, T::Ketchup, A::Cap, c(0x3f8ff0)},
  {"くろべえ", "クールに見えて、じつは涙もろい。", F::Black, "ao",
   c(0x3d3438), c(0xf3e9dc), c(0x2a2326), E::Pointy, Y::Dot, M::Grin, P::Belly, T::Ketchup, A::Sunglasses, c(0x26a0ff)},
  {"ましろ", "鈴の音が聞こえたら、ましろが来た合図。", F::White, "ao",
   c(0xfaf5ec), c(0xe8d6c0), c(0xf0e0cc), E::Floppy, Y::Big, M::Smile, P::None, T::Sprinkles, A::Bell, c(0xffc928)},
  {"ごま", "おしゃれな蝶ネクタイがじまん。", F::Black, "aka",
   c(0x4a4145), c(0xf6efe6), c(0x332c2f), E::Round, Y::Dot, M::Tongue, P::Socks, T::Mustard, A::BowTie, c(0xe83b3b)},
  {"わたあめ", "ふわふわで、風が吹くと転がる。", F::White, "ao",
   c(0xfff3e6), c(0xffd9e6), c(0xf5dcc8), E::Tiny, Y::Big, M::Open, P::None, T::Sugar, A::Beret, c(0x4a7fe0)},
  {"さくら", "春が大好きな、はずかしがりや。", F::White, "pink",
   c(0xfff8f3), c(0xf2c2bc), c(0xf2c2bc), E::Floppy, Y::Happy, M::Small, P::Spots, T::Ketchup, A::Flower, c(0xffa6c8)},
  {"きなこ", "マフラーを巻くと、気分は冬。", F::Brown, "ao",
   c(0xc98545), c(0x8e5424), c(0x9a5c2a), E::Long, Y::Dot, M::Smile, P::Stripes, T::Sugar, A::Scarf, c(0x3f8ff0)},
  {"スモーキー", "読書家で、ちょっぴり眠たがり。", F::Black, "gray",
   c(0x5a5560), c(0x8a8590), c(0x45414a), E::Pointy, Y::Sleepy, M::Small, P::None, T::None, A::Glasses, c(0x3a3036)},
  {"ミルク", "音楽を聴きながら揚がるのが好き。", F::White, "pink",
   c(0xfbf6f0), c(0xc08a5c), c(0xc08a5c), E::Round, Y::Dot, M::Tongue, P::EyePatch, T::Mustard, A::Headphones, c(0xff7fb0)},
  {"ピクルス", "プロペラで空を飛ぶのが夢。", F::Brown, "midori",
   c(0xe5a850), c(0xb06a2e), c(0xb8742e), E::Folded, Y::Dot, M::Grin, P::Spots, T::Both, A::PropellerCap, c(0x5cc45a)},
  {"しらたま", "コックさん見習い。味見が得意。", F::White, "ao",
   c(0xffffff), c(0xf0e4d8), c(0xf2e6da), E::Tiny, Y::Happy, M::Smile, P::None, T::Chocolate, A::ChefHat, c(0x3f8ff0)},
  {"よぞら", "夜になると、体の星がきらめく。", F::Black, "murasaki",
   c(0x2f2b40), c(0xffd84a), c(0x221f30), E::Pointy, Y::Wink, M::Smile, P::Stars, T::Sugar, A::WitchHat, c(0xa66be0)},
  {"メロン", "星のヘアピンがお気に入り。", F::Brown, "midori",
   c(0xe3a94f), c(0xfff0c8), c(0xc0803a), E::Floppy, Y::Big, M::Open, P::Belly, T::Mustard, A::StarClip, c(0xffd84a)},
  {"ゆきみ", "寒がりで、一年中イヤーマフ。", F::White, "aka",
   c(0xf4f8ff), c(0xd8e4f5), c(0xe0e8f5), E::Tiny, Y::Sleepy, M::Small, P::None, T::Sugar, A::Earmuffs, c(0xe83b3b)},
  {"だいふく", "海にあこがれる、まんまるさん。", F::White, "midori",
   c(0xfffdf8), c(0xcfcac4), c(0xe6e0d8), E::Round, Y::Dot, M::Grin, P::Spots, T::Ketchup, A::SailorHat, c(0x2f6fd0)},
  {"ジェントル", "礼儀正しい、フライヤーの紳士。", F::Black, "ao",
   c(0x352e2e), c(0xf3ece4), c(0x241f1f), E::Floppy, Y::Dot, M::Smile, P::Socks, T::Ketchup, A::TopHat, c(0x3f8ff0)},
  {"キング", "すべてのアメリカンドッグの王さま。", F::Brown, "ao",
   c(0xe8a23a), c(0xfff0c8), c(0xc07a26), E::Pointy, Y::Big, M::Grin, P::Belly, T::Both, A::Crown, c(0xffc928)},
}};
// clang-format on

constexpr std::array<std::string_view, 6> kCollarWords{"aka",    "ao",       "gray",
                                                       "midori", "murasaki", "pink"};

}  // namespace

// Rows count from 1 and the table from 0, so row 1 reads entry 0; row 0 also gives the first dog
// and row 30 the last. A dog's number is its place in the table, so inserting a row renumbers
// those after it. A table with fewer than kDesignCount rows still compiles and leaves null names
// at the end. The reference stays valid for the whole run.
const DogDesign& dogDesign(int row) {
  return kDesigns[static_cast<std::size_t>(std::clamp(row, 1, kDesignCount) - 1)];
}

// Compares the characters, so a word from any source will do, but a null pointer must not be
// turned into the view. "gray" has no branch of its own and gets its colour from the last line, as
// does a misspelt word in the table. A new collar word therefore needs a branch here, or it
// quietly comes out grey.
Colour collarColour(std::string_view word) {
  if (word == "aka") return Colour::hex(0xe8363a);
  if (word == "ao") return Colour::hex(0x3f8ff0);
  if (word == "midori") return Colour::hex(0x3fbf5a);
  if (word == "murasaki") return Colour::hex(0x9a5ad8);
  if (word == "pink") return Colour::hex(0xff7fb0);
  return Colour::hex(0x9aa0a8);
}

// The views point at string literals, so they can be kept for the whole run. The count of six is
// part of the type in the header, so another word changes the header too. The order is also that
// of the kubiwa_ pictures on the contact sheet.
const std::array<std::string_view, 6>& collarWords() { return kCollarWords; }

}  // namespace art
