#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "harness/TempFolder.h"
#include "platform/Headless.h"
#include "platform/graphics/CairoRasteriser.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"

namespace rt {

/// A runtime on a handful of asset files that the test writes itself.
class Studio : public testing::Test {
 protected:
  /// Paths are under `assets/`.
  void open(std::map<std::string, std::string> files) {
    runtime.reset();
    std::filesystem::remove_all(folder.path() + "/assets");
    files.emplace("palette.yaml", "red: '#ff0000'");
    for (const auto& [name, content] : files) {
      const std::filesystem::path path = folder.path() + "/assets/" + name;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path) << content;
    }
    library.emplace(assetFiles, rasteriser);
    runtime.emplace(machine.host(), *library);
    listening = runtime->soundCued.listen([this](std::string_view name) { heard.emplace_back(name); });
  }

  /// Opens those clips and puts the one called `main` on the screen.
  template <class T = Clip>
  T& show(const std::string& clips, std::map<std::string, std::string> files = {}) {
    files["test/clips.yaml"] = clips;
    open(std::move(files));
    return runtime->root().add<T>("main");
  }

  void run(int frames = 1) {
    while (frames-- > 0) runtime->frame();
  }

  /// The sound cues since it was last asked.
  std::vector<std::string> sounds() { return std::exchange(heard, {}); }

  const harness::TempFolder folder;
  platform::Headless machine{folder.path()};
  const platform::PosixFiles assetFiles{folder.path(), folder.path()};
  platform::CairoRasteriser rasteriser;
  std::optional<Library> library;
  std::optional<Runtime> runtime;
  std::vector<std::string> heard;
  Subscription listening;
};

inline std::string svg(const std::string& groups) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n" + groups + "</svg>";
}

}  // namespace rt
