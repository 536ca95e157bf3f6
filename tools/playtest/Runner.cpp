#include "playtest/Runner.h"

#include "playtest/Case.h"
#include "playtest/Words.h"

namespace playtest {

void Runner::playFile(const std::string& file) {
  const std::optional<std::string> text = readPlaythrough(file);
  if (!text) return fail(file, 0, "expected a playthrough, found no file to read");
  play(file, *text);
}

void Runner::play(const std::string& name, std::string_view playthrough) {
  for (const Case& each : readCases(playthrough)) playCase(name, each);
}

bool Runner::sumUp() {
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return failed_ == 0;
}

void Runner::playCase(const std::string& name, const Case& played) {
  std::optional<CaseFailure> failure;
  try {
    Player player(played.setup);
    player.files = {name};
    failure = playSteps(played, player);
  } catch (const std::exception& error) {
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
