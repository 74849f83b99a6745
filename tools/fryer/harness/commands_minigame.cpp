// Moves on the board of the running mini-game, made as a finger would make them: the board is
// drawn at random, so a scenario names the kind of move and the harness finds the cells.
#include "command_sets.h"
#include "command_support.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "node_finder.h"
#include "screen_kit/screen_scene.h"
#include "session.h"

#include <optional>
#include <string>
#include <utility>

namespace harness {
namespace {

/// The mini-game screen running, or null.
MiniGameFrame* runningGame(Session& session) {
  auto* scene = dynamic_cast<ScreenScene*>(session.runningScene());
  return scene != nullptr ? dynamic_cast<MiniGameFrame*>(&scene->screen()) : nullptr;
}

/// The running mini-game while its board is live, or null with `problem` set.
MiniGameFrame* playingGame(Session& session, Outcome& problem) {
  if (problem = requireRunning(session); !problem.isHeld()) return nullptr;
  MiniGameFrame* game = runningGame(session);
  if (game == nullptr) {
    problem = Outcome::error("no mini-game is running");
  } else if (!game->isPlaying()) {
    problem = Outcome::error("the mini-game is not being played");
  }
  return problem.isHeld() ? game : nullptr;
}

void tapCell(Session& session, const MiniGameFrame& game, int tag) {
  if (engine::Node* cell = game.boardMenu().getChildByTag(tag)) session.tap(centreOf(*cell));
}

bool isLive(const MiniGamePair& game, int tag) {
  auto* cell = dynamic_cast<engine::MenuItem*>(game.boardMenu().getChildByTag(tag));
  return cell != nullptr && cell->isEnabled();
}

/// A live cell showing `name`, or one not showing it when `matching` is false.
std::optional<int> liveCell(const MiniGamePair& game, const std::string& name, bool matching) {
  for (engine::Node* picture : game.pictureLayer().children()) {
    if ((picture->name() == name) == matching && isLive(game, picture->tag())) {
      return picture->tag();
    }
  }
  return std::nullopt;
}

/// Two live cells of one picture.
std::optional<std::pair<int, int>> liveTwins(const MiniGamePair& game) {
  for (engine::Node* picture : game.pictureLayer().children()) {
    const int tag = picture->tag();
    if (!isLive(game, tag)) continue;
    for (engine::Node* other : game.pictureLayer().children()) {
      if (other != picture && other->name() == picture->name() && isLive(game, other->tag())) {
        return std::pair{tag, other->tag()};
      }
    }
  }
  return std::nullopt;
}

/// One pair matched: the held picture's twin, or both cells of a pair.
bool matchPair(Session& session, MiniGamePair& game) {
  if (game.isHolding()) {
    const std::optional<int> twin = liveCell(game, game.heldPictureNumber(), true);
    if (!twin) return false;
    tapCell(session, game, *twin);
    return true;
  }
  const auto twins = liveTwins(game);
  if (!twins) return false;
  tapCell(session, game, twins->first);
  tapCell(session, game, twins->second);
  return true;
}

Outcome solve(Session& session, const Arguments& args) {
  Outcome problem;
  MiniGameFrame* game = playingGame(session, problem);
  if (game == nullptr) return problem;
  const int64_t moves = args.integer(0);
  const int scoreBefore = game->score();
  for (int64_t done = 0; done < moves; ++done) {
    if (game = playingGame(session, problem); game == nullptr) {
      // The points scored tell the right moves made; a tap cut short by the end scores none.
      const MiniGameFrame* ended = runningGame(session);
      const int made = ended != nullptr ? ended->score() - scoreBefore : 0;
      return Outcome::failed(std::to_string(moves) + " moves",
                             std::to_string(made) + " moves, then: " + problem.why);
    }
    if (auto* spot = dynamic_cast<MiniGameSpotDiff*>(game)) {
      tapCell(session, *spot, spot->oddCellIndex());
    } else if (auto* pair = dynamic_cast<MiniGamePair*>(game); !matchPair(session, *pair)) {
      return Outcome::error("no pair left on the board");
    }
  }
  return Outcome::held();
}

Outcome miss(Session& session, const Arguments&) {
  Outcome problem;
  MiniGameFrame* game = playingGame(session, problem);
  if (game == nullptr) return problem;
  if (auto* spot = dynamic_cast<MiniGameSpotDiff*>(game)) {
    tapCell(session, *spot, spot->oddCellIndex() == 0 ? 1 : 0);
    return Outcome::held();
  }
  auto& pair = *dynamic_cast<MiniGamePair*>(game);
  if (!pair.isHolding()) {
    const auto twins = liveTwins(pair);
    if (!twins) return Outcome::error("no pair left on the board");
    tapCell(session, pair, twins->first);
  }
  const std::optional<int> other = liveCell(pair, pair.heldPictureNumber(), false);
  if (!other) return Outcome::error("no other picture left on the board");
  tapCell(session, pair, *other);
  return Outcome::held();
}

Outcome hold(Session& session, const Arguments&) {
  Outcome problem;
  MiniGameFrame* game = playingGame(session, problem);
  if (game == nullptr) return problem;
  auto* pair = dynamic_cast<MiniGamePair*>(game);
  if (pair == nullptr) return Outcome::error("only the pairs game holds a picture");
  if (pair->isHolding()) return Outcome::error("a picture is held already");
  const auto twins = liveTwins(*pair);
  if (!twins) return Outcome::error("no pair left on the board");
  tapCell(session, *pair, twins->first);
  return Outcome::held();
}

}  // namespace

void addMiniGameCommands(CommandTable& table) {
  table.add({"minigame solve",
             {count("N")},
             solve,
             "make N right moves in the running mini-game: tap the odd picture, or a pair"});
  table.add({"minigame miss",
             {},
             miss,
             "make one wrong move: a cell that is not the odd one, or a second picture that "
             "differs"});
  table.add(
      {"minigame hold", {}, hold, "pairs only: tap the first picture of a pair and leave it held"});
}

}  // namespace harness
