/*
 * Turns the text of a playthrough into cases and plays their steps on a player's game. Reading
 * goes on past a line with a syntax error, which becomes a step that throws when played, so it is
 * reported with its line like a failure of the game. Playing runs the steps in order and gives
 * back the first failure. A step can also host another file, which is read only when that step is
 * played and whose cases run through the same code on the same player.
 */
#include "playtest/Case.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "playtest/Words.h"
#include "runtime/core/Strings.h"

namespace playtest {
namespace {

// The size is optional but takes both numbers: `ios` keeps the preset's screen, `ios 640 960`
// replaces it.
rt::DeviceFacts readDevice(Words& words) {
  const std::string kind = words.word("'ios', 'android' or 'desktop'");
  rt::DeviceFacts device = platform::linuxDesktop();
  if (kind == "ios") {
    device = platform::iosPhone();
  } else if (kind == "android") {
    device = platform::androidPhone();
  } else if (kind != "desktop") {
    throw SyntaxError("expected 'ios', 'android' or 'desktop', found '" + kind + "'");
  }
  if (words.atEnd()) return device;
  device.screenWidth = words.count("the screen's width");
  device.screenHeight = words.count("the screen's height");
  if (device.screenWidth == 0 || device.screenHeight == 0)
    throw SyntaxError("expected a screen, found one of no size");
  return device;
}

// The constructor does all the reading. It unrolls a `repeat` by moving `line_` back, so the lines
// in it are parsed again on each pass.
class CaseReader {
 public:
  explicit CaseReader(std::string_view playthrough) {
    if (playthrough.starts_with(kByteOrderMark)) playthrough.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string> lines = rt::split(playthrough, '\n');
    for (line_ = 1; line_ <= static_cast<int>(lines.size()); ++line_) {
      try {
        Words words(lines[line_ - 1]);
        if (!words.atEnd()) read(words);
      } catch (const SyntaxError& error) {
        addFailure(line_, error);
      }
    }
    if (!loops_.empty())
      addFailure(loops_.front().line, SyntaxError("expected an 'end' to this, found none"));
  }

  std::vector<Case> cases;

 private:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  struct Loop {
    int line;
    int passesLeft;
  };

  void read(Words& words) {
    if (words.skip("repeat")) {
      loops_.push_back({line_, 1});  // so that its `end` matches even if the count is unreadable
      const int passes = words.count("a count");
      // `isSkipping` asks only the innermost loop, so a loop inside a skipped one takes over its
      // 0, whatever its own count.
      loops_.back().passesLeft = loops_.size() > 1 && loops_.end()[-2].passesLeft == 0 ? 0 : passes;
    } else if (words.skip("end")) {
      // Checked before `endLoop` moves `line_`, so that the error names this line and not that of
      // the `repeat`.
      words.finish();
      endLoop();
    } else if (words.skip("seed")) {
      const int seed = words.integer("a seed");
      if (!isSkipping()) setup_.seed = static_cast<std::uint64_t>(seed);
    } else if (words.skip("device")) {
      const rt::DeviceFacts device = readDevice(words);
      if (!isSkipping()) setup_.device = device;
    } else {
      readStep(words);
    }
    words.finish();
  }

  void readStep(Words& words) {
    Words ahead = words;
    const bool staged = ahead.skip("stage");
    const bool begins = staged || ahead.skip("launch");
    const bool wanders = ahead.skip("monkey");
    // The case begins before its command is parsed, so that a bad `stage` line fails in a case of
    // its own, not in the one before. The setup is copied here: a later `seed` or `device` counts
    // from the next case on.
    if (!isSkipping() && begins) cases.push_back({setup_, {}});
    Command command = readCommand(words);
    words.finish();
    if (isSkipping()) return;
    if (cases.empty())
      throw SyntaxError("expected 'stage' or 'launch' first, found '" + words.since(0) + "'");
    cases.back().steps.push_back({line_, std::move(command)});
    cases.back().wanders |= wanders;
    // The command has read it already, so it is a number.
    if (staged) cases.back().stage = ahead.count("a stage's custom number");
  }

  void endLoop() {
    if (loops_.empty()) throw SyntaxError("expected a 'repeat' before this 'end', found none");
    if (--loops_.back().passesLeft > 0) {
      line_ = loops_.back().line;
    } else {
      loops_.pop_back();
    }
  }

  bool isSkipping() const { return !loops_.empty() && loops_.back().passesLeft == 0; }

  // Joins the latest case, so the steps before it are still played.
  void addFailure(int line, const SyntaxError& error) {
    if (cases.empty()) cases.emplace_back();
    cases.back().steps.push_back({line, [error](Player&) { throw error; }});
  }

  int line_ = 0;
  Setup setup_;
  std::vector<Loop> loops_;
};

}  // namespace

std::vector<Case> readCases(std::string_view playthrough) { return CaseReader(playthrough).cases; }

std::optional<std::string> readPlaythrough(const std::string& file) {
  std::ifstream in(file);
  if (!in || std::filesystem::is_directory(file)) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<CaseFailure> playSteps(const Case& played, Player& player) {
  // The reader leaves no case without steps: a line that begins one adds either its command or its
  // failure.
  int line = played.steps.front().line;
  try {
    for (const Step& step : played.steps) {
      line = step.line;
      player.dismissItemPopUps();
      step.command(player);
    }
    return std::nullopt;
  } catch (const harness::Failure& failure) {
    return CaseFailure{line, failure.what()};
  } catch (const SyntaxError& error) {
    return CaseFailure{line, error.what()};
  } catch (const HostedFailure& failure) {
    // Passed on unwrapped, as the message already names the hosted file and line.
    return CaseFailure{line, failure.what()};
  } catch (const std::exception& error) {
    return CaseFailure{line, harness::Failure("no error", error.what()).what()};
  }
}

void playHosted(Player& player, const std::string& file, const std::vector<int>& chosen) {
  const std::filesystem::path host = player.files.empty() ? "" : player.files.back();
  // Normalized so that one file compares equal however it is spelled: `../common/door` hosted from
  // `tests/main` gives `common/door`.
  const std::string path = (host.parent_path() / file).lexically_normal().string();
  if (std::ranges::count(player.files, path) > 0)
    throw harness::Failure("a playthrough not already being played", path + " playing itself");
  const std::optional<std::string> text = readPlaythrough(path);
  if (!text) throw harness::Failure("a playthrough", "no file " + path + " to read");

  const std::vector<Case> cases = readCases(*text);
  std::vector<int> numbers = chosen;
  if (numbers.empty()) {
    for (int number = 1; number <= std::ssize(cases); ++number) numbers.push_back(number);
  }
  // Checked before the first case is played, so a wrong number fails with the save untouched.
  for (const int number : numbers) {
    if (number > std::ssize(cases)) {
      throw harness::Failure("case " + std::to_string(number) + " in " + path,
                             std::to_string(cases.size()) + " cases");
    }
  }

  for (const int number : numbers) {
    player.host(path, [&] {
      if (const auto failure = playSteps(cases[number - 1], player))
        throw HostedFailure(path + ":" + std::to_string(failure->line) + ": " + failure->why);
    });
  }
}

}  // namespace playtest
