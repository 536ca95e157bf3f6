/*
 * Plays each case of a playthrough with a Player of its own and turns whatever goes wrong,
 * returned or thrown, into one printed line and a count. sumUp() reads those counts, so it belongs
 * after the last file.
 */
#include "playtest/Runner.h"

#include <filesystem>

#include "playtest/Case.h"
#include "playtest/Words.h"

namespace playtest {

void Runner::playFile(const std::string& file) {
  const std::optional<std::string> text = readPlaythrough(file);
  if (!text) return fail(file, 0, "expected a playthrough, found no file to read");
  play(file, *text);
}

void Runner::play(const std::string& name, std::string_view playthrough) {
  const std::vector<Case> cases = readCases(playthrough);
  for (std::size_t index = 0; index < cases.size(); ++index)
    playCase(name, cases[index], static_cast<int>(index) + 1);
}

bool Runner::sumUp() {
  out_ << passed_ << " passed, " << failed_ << " failed";
  if (skipped_ > 0) out_ << ", " << skipped_ << " skipped";
  out_ << std::endl;
  return failed_ == 0;
}

void Runner::playCase(const std::string& name, const Case& played, int number) {
  // Random play is long, and its ending shows nothing that the other cases do not.
  if (shots_ && played.wanders) {
    ++skipped_;
    return;
  }
  std::optional<CaseFailure> failure;
  try {
    Player player(played.setup);
    player.files = {name};
    // Declared after the player, so that it stops listening before the game it watches is
    // destroyed.
    std::optional<ShotTaker> shots;
    if (shots_)
      shots.emplace(*shots_, player.game,
                    std::filesystem::path(name).stem().string() + "." + std::to_string(number));
    failure = playSteps(played, player);
    // Steps that return a failure still get their ending shot; an exception skips it.
    if (shots) shots->shootEnding();
  } catch (const std::exception& error) {
    // An exception carries no step, so the first step's line stands in, which needs a case with at
    // least one step.
    failure = CaseFailure{played.steps.front().line, harness::Failure("no error", error.what()).what()};
  }
  if (failure) return fail(name, failure->line, failure->why);
  ++passed_;
}

void Runner::fail(const std::string& name, int line, std::string_view why) {
  ++failed_;
  out_ << name << ':' << line << ": " << why << std::endl;
}

}  // namespace playtest
