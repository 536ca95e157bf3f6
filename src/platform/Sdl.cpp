#include "platform/Sdl.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

void throwSdlError(std::string_view what) {
  throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag, std::string_view failure) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) throwSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace platform
