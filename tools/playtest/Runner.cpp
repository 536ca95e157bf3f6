#include "playtest/Runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "playtest/Case.h"
#include "playtest/Words.h"

namespace playtest {

void Runner::playFile(const std::string& file) {
  std::ifstream in(file);
  if (!in || std::filesystem::is_directory(file))
    return fail(file, 0, "expected a playthrough, found no file to read");
  std::ostringstream text;
  text << in.rdbuf();
  play(file, text.str());
}

void Runner::play(const std::string& name, std::string_view playthrough) {
  for (const Case& each : readCases(playthrough)) playCase(name, each);
}

bool Runner::sumUp() {
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return failed_ == 0;
}

void Runner::playCase(const std::string& name, const Case& played) {
  int line = played.steps.front().line;
  try {
    Player player(played.setup);
    for (const Step& step : played.steps) {
      line = step.line;
      player.dismissItemPopUps();
      step.command(player);
    }
    ++passed_;
  } catch (const harness::Failure& failure) {
    fail(name, line, failure.what());
  } catch (const SyntaxError& error) {
    fail(name, line, error.what());
  } catch (const std::exception& error) {
    fail(name, line, harness::Failure("no error", error.what()).what());
  }
}

void Runner::fail(const std::string& name, int line, std::string_view why) {
  ++failed_;
  out_ << name << ':' << line << ": " << why << std::endl;
}

}  // namespace playtest
