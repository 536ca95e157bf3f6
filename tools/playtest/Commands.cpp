/*
 * Reads one command of a playthrough and gives back a function that carries it out later. Each
 * reader takes its arguments off the words at once, so a mistake in them is a `SyntaxError` while
 * reading, whereas what goes wrong in the game is a `Failure` while playing. The functions
 * returned hold copies of their arguments, since the words are gone by the time they run. Words
 * left over after the arguments are for the caller to reject.
 */
#include "playtest/Commands.h"

#include <map>

#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "playtest/Case.h"
#include "playtest/Conditions.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/Words.h"
#include "sheet/ContactSheet.h"

namespace playtest {
namespace {

using harness::Failure;

/// Six of these make a row of a strip.
constexpr double kShotHeight = 500;

Command stage(Words& words) {
  return [customNo = words.count("a stage's custom number")](Player& player) { player.enterStage(customNo); };
}

Command launch(Words&) {
  return [](Player& player) { player.game.launch(); };
}

Command autoclose(Words&) {
  return [](Player& player) { player.autoclose(); };
}

/// Another file's cases, chosen by their number from 1, go on in this one's save.
Command cases(Words& words) {
  const std::string file = words.word("a playthrough");
  // Left empty when no number follows, which `playHosted` takes as all cases. The order given is
  // the order played, so `2 1` plays the second case first.
  std::vector<int> chosen;
  while (words.atNumber()) {
    chosen.push_back(words.count("a case's number"));
    if (chosen.back() == 0) throw SyntaxError("expected a case's number from 1, found 0");
  }
  return [=](Player& player) { playHosted(player, file, chosen); };
}

/// A press for that many frames, on a part or at a point.
std::function<void(Player&, int)> readPress(Words& words) {
  // Wraps a point or a path alike; the overloads of `hold` sort out which it is.
  const auto at = [](auto where) {
    return [where](Player& player, int frames) {
      player.beginGesture();
      player.game.finger.hold(where, frames);
    };
  };
  // The braces matter: they fix the evaluation from left to right, so x is read before y.
  if (words.atNumber()) return at(rt::Point{words.number("x"), words.number("y")});
  return at(words.word("a path or a point"));
}

Command tap(Words& words) {
  return [press = readPress(words)](Player& player) { press(player, 1); };
}

Command hold(Words& words) {
  // Read in a statement of its own, so that the target comes off the line before the number of
  // frames.
  const auto press = readPress(words);
  return [press, frames = words.count("a number of frames")](Player& player) { press(player, frames); };
}

Command drop(Words& words) {
  const std::string key = words.word("an item");
  // Onto a part, or onto a point of the stage for pieces that have no names.
  std::function<void(Player&)> let;
  if (words.atNumber()) {
    let = [key, at = rt::Point{words.number("x"), words.number("y")}](Player& player) {
      player.game.finger.drop(key, at);
    };
  } else {
    let = [key, path = words.word("a path or a point")](Player& player) {
      player.game.finger.drop(key, path);
    };
  }
  return [key, let](Player& player) {
    player.beginGesture();
    // Without a stage there is no bar to ask, which counts as not open, so the wait covers the
    // time before the stage starts too.
    const auto barIsOpen = [&] {
      return player.game.playScene() && player.game.playScene()->itemCtrl._isActive();
    };
    if (!player.until(barIsOpen)) throw Failure(key + " in the item bar", "that the bar never opens");
    let(player);
  };
}

Command scroll(Words& words) {
  const std::string side = words.word("'left' or 'right'");
  if (side != "left" && side != "right")
    throw SyntaxError("expected 'left' or 'right', found '" + side + "'");
  return [arrow = "/" + side + "_btn"](Player& player) {
    harness::GameSession& game = player.game;
    player.beginGesture();
    // The arrow may not be tappable yet when the step begins, so this waits for it; the failure
    // then tells what is still in the way.
    if (!player.until([&] { return game.playScene() && game.finger.canTap(arrow); })) {
      throw Failure(arrow + " to become tappable", game.finger.whyUntappable(arrow));
    }
    game.finger.tap(arrow);
    player.dismissItemPopUps();
    // Waits the scroll out, so that the next step meets the new screen at rest.
    if (!player.until([&] { return game.playScene() && !game.playScene()->isScrolling(); })) {
      throw Failure("the scroll to end", "that it never does");
    }
  };
}

Command wait(Words& words) {
  return [frames = words.count("a number of frames")](Player& player) { player.wait(frames); };
}

Command until(Words& words) {
  const Condition condition = readCondition(words);
  // The default is filled in here, so that the failure names the number of frames even when the
  // line gives none.
  const int within =
      words.skip("within") ? words.count("a number of frames") : harness::GameSession::kPatience;
  return [=](Player& player) {
    if (player.until([&] { return condition.observe(player).holds; }, within)) return;
    // Observed once more after the wait, so that the message tells how things stand at the end of
    // it.
    throw Failure(condition.text + " within " + std::to_string(within) + " frames",
                  condition.observe(player).found);
  };
}

Command expect(Words& words) {
  // Looks once and does not wait, unlike `until`.
  return [condition = readCondition(words)](Player& player) {
    const Observation seen = condition.observe(player);
    if (!seen.holds) throw Failure(condition.text, seen.found);
  };
}

Command suspend(Words& words) {
  const double seconds = words.number("a number of seconds");
  if (seconds < 0) throw SyntaxError("expected a number of seconds, found a negative one");
  return [seconds](Player& player) { player.game.suspend(seconds); };
}

Command monkey(Words& words) {
  return [frames = words.count("a number of frames")](Player& player) {
    // Draws from the player's own random numbers, so a second `monkey` in a case goes on with the
    // sequence and does not repeat the first. The watch for a dead end starts afresh with each
    // command.
    Monkey(player.game, player.random).play(frames);
  };
}

Command shot(Words& words) {
  return [file = words.word("a file")](Player& player) { player.game.saveScreenshot(file); };
}

Command strip(Words& words) {
  const std::string file = words.word("a file");
  const int count = words.count("a number of shots");
  const int every = words.count("the frames between shots");
  if (count == 0) throw SyntaxError("expected a number of shots, found 0");
  return [=](Player& player) {
    // Taken once, so that all shots show the same area even if the view changes between them.
    const rt::Rect view = player.game.visibleArea();
    sheet::ContactSheet shots;
    for (int shot = 0; shot < count; ++shot) {
      // Waits only between shots: 3 shots every 10 frames are marked +0, +10 and +20, and the game
      // moves on by 20 frames, not 30.
      if (shot > 0) player.wait(every);
      shots.add(player.game.runtime().root(), "+" + std::to_string(shot * every), view);
    }
    shots.save(file, kShotHeight);
  };
}

// `relaunch` does just what `launch` does here; the difference is in the case reader, where only
// `launch` begins a new case.
const std::map<std::string, Command (*)(Words&)> kCommands{
    {"stage", stage}, {"launch", launch}, {"relaunch", launch},     {"tap", tap},
    {"hold", hold},   {"drop", drop},     {"scroll", scroll},       {"wait", wait},
    {"until", until}, {"expect", expect}, {"suspend", suspend},     {"monkey", monkey},
    {"shot", shot},   {"strip", strip},   {"autoclose", autoclose}, {"cases", cases},
};

}  // namespace

Command readCommand(Words& words) {
  const std::string name = words.word("a command");
  const auto reader = kCommands.find(name);
  if (reader == kCommands.end()) throw SyntaxError("expected a command, found '" + name + "'");
  return reader->second(words);
}

}  // namespace playtest
