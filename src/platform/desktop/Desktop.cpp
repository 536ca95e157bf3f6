#include "platform/desktop/Desktop.h"

#include <SDL.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/DataFolder.h"
#include "platform/Owned.h"
#include "platform/Sdl.h"
#include "runtime/core/Log.h"

namespace platform {
namespace {

using namespace std::chrono;

std::string saveFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "vorlo3"));
  if (!folder) throwSdlError("there is no folder to keep the saves in");
  return std::filesystem::path(folder.get()).parent_path().string();  // without the closing slash
}

}  // namespace

rt::Millis SystemClock::elapsed() const { return floor<milliseconds>(steady_clock::now() - launch_).count(); }

rt::Millis SystemClock::date() const {
  return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopDevice::openLink(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) rt::log("cannot open " + link + ": " + SDL_GetError());
}

Desktop::Desktop() : files_(saveFolder(), dataFolder()) {
  // Each copy keeps the progress in memory, so a second one would write its stale lists over the first's.
  if (!files_.claimStorage())
    throw RunningAlready("the game is running already, on the saves in " + files_.storageFolder());
}

rt::Host Desktop::host() { return services_.hostWith(clock_, device_, files_, std::random_device()()); }

}  // namespace platform
