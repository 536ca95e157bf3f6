/*
 * Scoped guards: standard error gives way to /dev/null and comes back, and an SDL subsystem starts
 * with it muted and stops on destruction.
 */
#include "platform/Sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace platform {

void throwSdlError(std::string_view what) {
  throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

MutedStderr::MutedStderr() : real_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedStderr::~MutedStderr() {
  dup2(real_, STDERR_FILENO);
  close(real_);
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag, std::string_view failure) : flag_(flag) {
  const MutedStderr muted;
  if (SDL_InitSubSystem(flag) != 0) throwSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag_);
  // SDL_WasInit(0) gives the mask of running subsystems, so the last one to stop takes down the
  // rest.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace platform
