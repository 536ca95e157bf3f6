// Contact sheets of the artwork: see "Looking at it" in docs/clips.md.

#include <filesystem>
#include <iostream>
#include <map>

#include "platform/Headless.h"
#include "platform/graphics/CairoRasteriser.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Audit.h"
#include "runtime/assets/Library.h"
#include "sheet/Subjects.h"

namespace {

constexpr const char* kUsage = R"(usage: sheet clip NAME OUT.png [FRAME...]
       sheet frame NAME OUT.png [FRAME]
       sheet bitmap NAME OUT.png
       sheet areas NAME OUT.png
       sheet poses RIG OUT.png [NAME...]
       sheet hold RIG OUT.png SLOT=PROP [NAME...]
       sheet bones NAME OUT.png [FRAME]
       sheet faces RIG OUT.png
       sheet drawings PATH OUT.png
       sheet cards PATH OUT.png
       sheet icons OUT.png
       sheet check [PATH]
)";

// Maps command words to the functions that draw them. The check command isn't here because run
// handles it before looking anything up.
const std::map<std::string, void (*)(const sheet::Request&)> kSubjects = {
    {"clip", sheet::clipStrip}, {"frame", sheet::clipFrame}, {"areas", sheet::stageAreas},
    {"poses", sheet::poses},    {"faces", sheet::faces},     {"drawings", sheet::drawings},
    {"hold", sheet::hold},      {"bones", sheet::bones},     {"cards", sheet::cards},
    {"icons", sheet::icons},    {"bitmap", sheet::bitmap},
};

// The result becomes the exit status: 0 without mistakes, 1 with some.
int check(rt::Library& library, const std::string& pathPart) {
  const rt::Mistakes mistakes = rt::auditLibrary(library, pathPart);
  for (const std::string& mistake : mistakes) std::cout << mistake << '\n';
  if (mistakes.empty()) std::cout << "no mistakes\n";
  return mistakes.empty() ? 0 : 1;
}

int run(std::vector<std::string> arguments) {
  platform::CairoRasteriser rasteriser;
  // It only reads what came with the game.
  const platform::PosixFiles files(platform::dataFolder(), platform::dataFolder());
  rt::Library library(files, rasteriser);
  const std::string command = arguments.empty() ? "" : arguments.front();
  // Needs only the library, so it returns before the headless machine and the runtime are made.
  if (command == "check") return check(library, arguments.size() > 1 ? arguments[1] : "");
  // Icons take no subject, so an empty one is put in to keep the output path third: "icons
  // OUT.png" becomes "icons", "", "OUT.png".
  if (command == "icons") arguments.insert(arguments.begin() + 1, "");
  // Past this test the command is in the table and both subject and output exist, so the lookups
  // below can't miss.
  if (!kSubjects.contains(command) || arguments.size() < 3) {
    std::cerr << kUsage;
    return 2;
  }
  platform::Headless machine(std::filesystem::temp_directory_path());
  // The subjects reach the library through the current runtime, so it must exist before one is
  // called. It is declared after the library and so is destroyed first.
  rt::Runtime runtime(machine.host(), library);
  const rt::Rehearsal rehearsal;
  kSubjects.at(command)({arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()}});
  return 0;
}

}  // namespace

// Exits with 1 when an exception ends the run, and 2 after the usage text.
int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
