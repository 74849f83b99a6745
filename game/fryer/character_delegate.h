#pragma once

class Character;

/// Told when a tap on a character did something (a harvest or a collar removal).
class CharacterDelegate {
 public:
  virtual ~CharacterDelegate() = default;
  virtual void onSelectCharacter(Character* character) = 0;
};
