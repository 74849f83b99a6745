#pragma once

#include "art/colour.h"

#include <array>
#include <string_view>

namespace art {

/// What makes one of the 22 corn-dog dogs itself. Each row of the game's character table is
/// one design, drawn in four kinds.
struct DogDesign {
  enum class Ears { Floppy, Pointy, Round, Long, Folded, Tiny };
  enum class Eyes { Dot, Big, Happy, Wink, Sleepy };
  enum class Mouth { Smile, Small, Open, Tongue, Grin };
  enum class Pattern { None, Spots, EyePatch, Belly, Socks, Stripes, Stars };
  enum class Topping { None, Ketchup, Mustard, Both, Sprinkles, Chocolate, Sugar };
  enum class Accessory {
    None,
    Ribbon,
    Bandana,
    Flower,
    Sprout,
    Cap,
    Sunglasses,
    Bell,
    BowTie,
    Beret,
    Scarf,
    Glasses,
    Headphones,
    ChefHat,
    WitchHat,
    Earmuffs,
    SailorHat,
    TopHat,
    Crown,
    PropellerCap,
    StarClip,
  };
  /// The batter colour family the middle growth stages show ("_cya", "_kuro", "_siro").
  enum class Family { Brown, Black, White };

  const char* name;   ///< shown in the collection book
  const char* trait;  ///< one line about it, for its page in the book
  Family family;
  const char* collar;  ///< the collar colour's picture word: "aka", "ao", "pink" ...
  Colour fur;
  Colour mark;  ///< colour of its pattern, muzzle marks and inner details
  Colour ear;
  Ears ears;
  Eyes eyes;
  Mouth mouth;
  Pattern pattern;
  Topping topping;
  Accessory accessory;
  Colour accent;  ///< colour of its accessory
};

/// The four pictures of a design, in the order of the game's character numbers.
enum class DogKind { Front, Back, Burnt, Golden };

inline constexpr int kDesignCount = 22;
/// Design of row 1-22 (clamped).
const DogDesign& dogDesign(int row);
/// The colour of a collar by its picture word; grey for an unknown word.
Colour collarColour(std::string_view word);
/// Every collar word, in the order the pack lists them.
const std::array<std::string_view, 6>& collarWords();

}  // namespace art
