/*
 * Reads a condition from a playthrough and gives back its text with a function that observes it on
 * the running game. An observation tells both whether the condition holds and what was found, so a
 * failed `expect` or `until` can explain itself. Each observer looks the game up afresh whenever
 * it is called, because `until` calls it repeatedly while parts and scenes come and go. What
 * cannot be observed, such as a missing part or stage, counts as not holding rather than as an
 * error.
 */
#include "playtest/Conditions.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/system/SceneController.h"
#include "playtest/Player.h"
#include "playtest/Words.h"
#include "runtime/display/TextField.h"

namespace playtest {
namespace {

using Observer = std::function<Observation(Player&)>;
using std::to_string;

// Sorted and without duplicates, each value after a space: 3, 1, 3 becomes " 1 3". The text is
// meant to follow straight on a word such as "cards".
std::string listOf(const auto& values) {
  std::ostringstream list;
  for (const auto& value : std::set(values.begin(), values.end())) list << ' ' << value;
  return values.empty() ? " none" : list.str();
}

/// A condition on a part, which does not hold while there is no such part.
template <class Part>
Observer onPart(std::string path, std::function<Observation(const Part&)> observe) {
  return [path = std::move(path), observe = std::move(observe)](Player& player) -> Observation {
    const rt::DisplayObject* found = player.game.find(path);
    // The cast gives null both for no part and for a part of another class; `found` tells the two
    // apart for the message.
    if (const auto* part = dynamic_cast<const Part*>(found)) return observe(*part);
    return {false, found ? "another kind of part" : "no such part"};
  };
}

/// A condition on the stage, which does not hold while none is being played.
Observer onStage(std::function<Observation(const vorlo::GameScene&)> observe) {
  return [observe = std::move(observe)](Player& player) -> Observation {
    const vorlo::GameScene* scene = player.game.playScene();
    return scene ? observe(*scene) : Observation{false, "no stage being played"};
  };
}

Observer visible(Words& words) {
  return onPart<rt::DisplayObject>(words.word("a path"), [](const auto& part) {
    return Observation{part.shown(), part.shown() ? "it shown" : "it hidden"};
  });
}

Observer tappable(Words& words) {
  return [path = words.word("a path")](Player& player) -> Observation {
    if (player.game.finger.canTap(path)) return {true, "it tappable"};
    return {false, player.game.finger.whyUntappable(path)};
  };
}

Observer frame(Words& words) {
  // Read before the call below, as the order in which a call's arguments are evaluated is not
  // fixed and the path has to come off the line first.
  const std::string path = words.word("a path");
  return onPart<rt::Clip>(path, [frame = words.count("a frame number")](const auto& clip) {
    return Observation{clip.currentFrame() == frame, "frame " + to_string(clip.currentFrame())};
  });
}

Observer label(Words& words) {
  const std::string path = words.word("a path");
  return onPart<rt::Clip>(path, [label = words.word("a label")](const auto& clip) {
    const std::string current(clip.currentLabel());
    return Observation{current == label, (current.empty() ? "no label" : current) + " at frame " +
                                             to_string(clip.currentFrame())};
  });
}

Observer text(Words& words) {
  const std::string path = words.word("a path");
  return onPart<rt::TextField>(path, [text = words.quoted()](const auto& field) {
    return Observation{field.text() == text, '"' + field.text() + '"'};
  });
}

Observer item(Words& words) {
  const std::string key = words.word("an item");
  // Without a count, any number above 0 will do. A count of 0 asks that none be held, which is not
  // the same as leaving it out.
  const auto exactly = words.atNumber() ? std::optional(words.count("a count")) : std::nullopt;
  return onStage([=](const vorlo::GameScene& scene) {
    const int itemNo = scene.main.pro->getItemNo(key);
    // An unknown item counts as 0 held, so the bar is never asked about a negative number.
    const int held = itemNo < 0 ? 0 : scene.itemCtrl.getItemNum(itemNo);
    return Observation{exactly ? held == *exactly : held > 0,
                       itemNo < 0 ? "no such item" : to_string(held) + " in the bar"};
  });
}

// One reader for several records of the session, chosen at compile time by a pointer to the
// member. It holds if the name occurs anywhere in the record, however often.
template <std::vector<std::string> harness::GameSession::*record>
Observer noted(Words& words) {
  return [name = words.word("a name")](Player& player) {
    const std::vector<std::string>& names = player.game.*record;
    return Observation{std::ranges::count(names, name) > 0, "these:" + listOf(names)};
  };
}

Observer screen(Words& words) {
  return onStage([screen = words.integer("a screen number")](const vorlo::GameScene& scene) {
    // During a scroll it does not hold, even when the number is already that of the screen asked
    // for.
    return Observation{
        scene.stageMoveNo() == screen && !scene.isScrolling(),
        (scene.isScrolling() ? "a scroll to screen " : "screen ") + to_string(scene.stageMoveNo())};
  });
}

template <vorlo::StageEvent event>
Observer ended(Words&) {
  return onStage([](const vorlo::GameScene& scene) {
    using enum vorlo::StageEvent;
    // A clear is named first, should both endings be set; whether the condition holds depends on
    // `event` alone.
    const char* found = scene.hasEnded(EVENT_CLEAR)      ? "a clear"
                        : scene.hasEnded(EVENT_GAMEOVER) ? "a game over"
                                                         : "no ending";
    return Observation{scene.hasEnded(event), found};
  });
}

Observer cards(Words& words) {
  std::set<int> expected;
  if (!words.skip("none")) {
    // At least one index is needed here, so a bare `cards` is a syntax error; `none` leaves the
    // set empty.
    do expected.insert(words.count("a card index or 'none'"));
    while (words.atNumber());
  }
  return [expected](Player& player) {
    const std::vector<int> saved = player.savedCards();
    // A hosted case cannot tell a card won again from one won before it began.
    const std::vector<int> before = player.cardsSavedBefore();
    // Cards saved before may be there without being listed. With 0 and 1 from before and 2
    // expected, a save of 0, 1, 2 holds; 0, 1, 2, 3 does not, as 3 is neither listed nor old.
    const bool onlyThese = std::ranges::all_of(
        saved, [&](int index) { return expected.contains(index) || std::ranges::count(before, index) > 0; });
    // Needs both ranges in ascending order. The set is; `savedCards` has to return its indices
    // sorted too.
    const bool allThese = std::ranges::includes(saved, expected);
    return Observation{onlyThese && allThese, "cards" + listOf(saved)};
  };
}

Observer collected(Words& words) {
  return [expected = words.count("a number of cards")](Player& player) {
    const int saved = player.collected();
    return Observation{saved == expected, to_string(saved) + " cards"};
  };
}

Observer card(Words& words) {
  // Asks for this one card and does not mind others, unlike `cards`.
  return [index = words.count("a card index")](Player& player) {
    const std::vector<int> saved = player.savedCards();
    return Observation{std::ranges::count(saved, index) > 0, "cards" + listOf(saved)};
  };
}

Observer scene(Words& words) {
  return [name = words.word("a scene's class")](Player& player) {
    const bool started = player.game.main().sceneController->is_start();
    // The class name is asked for only once a scene has started.
    return Observation{player.game.isSceneStarted(name),
                       started ? player.game.scene()->className() : "no scene started"};
  };
}

Observer popup(Words& words) {
  return [name = words.word("a popup's class")](Player& player) -> Observation {
    // Indexed by the popup's `stat`, so the order has to follow its values from 0 to 3; `at`
    // throws on one beyond them.
    constexpr std::array states{"it closed", "it opening", "it open", "it closing"};
    const vorlo::PopUp* popup = player.game.popUp(name);
    if (!popup) return {false, "no such popup in the scene"};
    return {popup->isOpened(), states.at(popup->stat)};
  };
}

Observer fps(Words& words) {
  return [expected = words.count("a frame rate")](Player& player) {
    // The fraction is cut off, not rounded: a rate of 29.97 compares as 29.
    const auto rate = static_cast<int>(player.game.runtime().frameRate());
    return Observation{rate == expected, "fps " + to_string(rate)};
  };
}

Observer exited(Words&) {
  return [](Player& player) {
    const bool running = player.game.isRunning();
    return Observation{!running, running ? "it running" : "that it has exited"};
  };
}

const std::map<std::string, Observer (*)(Words&)> kConditions{
    {"visible", visible},
    {"tappable", tappable},
    {"frame", frame},
    {"label", label},
    {"text", text},
    {"item", item},
    {"sound", noted<&harness::GameSession::soundsPlayed>},
    {"called", noted<&harness::GameSession::callsMade>},
    {"ended", noted<&harness::GameSession::clipsEnded>},
    {"screen", screen},
    {"clear", ended<vorlo::StageEvent::EVENT_CLEAR>},
    {"gameover", ended<vorlo::StageEvent::EVENT_GAMEOVER>},
    {"cards", cards},
    {"card", card},
    {"collected", collected},
    {"scene", scene},
    {"popup", popup},
    {"fps", fps},
    {"exited", exited},
};

}  // namespace

Condition readCondition(Words& words) {
  // Taken before `not`, so that the text of the condition includes it.
  const std::size_t start = words.position();
  const bool negated = words.skip("not");
  const std::string name = words.word("a condition");
  const auto reader = kConditions.find(name);
  if (reader == kConditions.end()) throw SyntaxError("expected a condition, found '" + name + "'");

  // Has to run before `since` below, which gives the words read so far, arguments included.
  const Observer observe = reader->second(words);
  return {words.since(start), [=](Player& player) {
            Observation seen = observe(player);
            // Flips the result when negated and leaves `found` alone. As a missing part does not
            // hold, `not visible` is also met by a part that does not exist.
            seen.holds = seen.holds != negated;
            return seen;
          }};
}

}  // namespace playtest
