#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/PosixFiles.h"
#include "platform/graphics/CairoRasteriser.h"
#include "runtime/Studio.h"
#include "runtime/assets/AssetError.h"
#include "runtime/assets/Library.h"
#include "runtime/host/Files.h"
#include "runtime/sound/Sound.h"

namespace rt {
namespace {

/// Files that no file system holds, as a phone packs what comes with a game.
class PackedFiles final : public Files {
 public:
  std::string storageFolder() const override { return "/saves"; }
  std::string installFolder() const override { return "/packed"; }
  std::optional<FileFacts> facts(const std::string& path) const override {
    const auto found = contents.find(path);
    if (found == contents.end()) return std::nullopt;
    return FileFacts{.size = found->second.size()};
  }
  std::optional<std::string> read(const std::string& path) const override {
    const auto found = contents.find(path);
    return found == contents.end() ? std::nullopt : std::optional(found->second);
  }
  std::unique_ptr<std::istream> open(const std::string& path) const override {
    const auto content = read(path);
    return content ? std::make_unique<std::istringstream>(*content) : nullptr;
  }
  std::vector<std::string> list(const std::string& folder) const override {
    std::vector<std::string> paths;
    for (const auto& [path, content] : contents)
      if (path.starts_with(folder + "/")) paths.push_back(path.substr(folder.size() + 1));
    return paths;
  }
  std::uint64_t freeSpace(const std::string&) const override { return 0; }
  void replace(const std::string& path, std::string_view content) override { contents[path] = content; }
  void remove(const std::string& path) override { contents.erase(path); }

  std::map<std::string, std::string> contents;
};

// A port replaces the platform, files included: the library may reach them in no other way.
TEST(Library, ReadsWhatCameWithTheGameOnlyThroughThePlatformsFiles) {
  const platform::PosixFiles disk(platform::dataFolder(), platform::dataFolder());
  PackedFiles files;
  files.contents = {
      {"/packed/assets/palette.yaml", "red: '#ff0000'"},
      {"/packed/assets/ui/shapes.svg", svg(R"(<g id="dot"><rect width="2" height="2"/></g>)")},
      {"/packed/assets/ui/clips.yaml", "main: {frames: 2}"},
      {"/packed/sounds/Click.wav", disk.read(platform::dataFolder() + "/sounds/ClickSound.wav").value()}};
  platform::CairoRasteriser rasteriser;
  Library library(files, rasteriser);

  EXPECT_TRUE(library.has(AssetKind::Clip, "main"));
  EXPECT_TRUE(library.drawing("dot"));
  EXPECT_EQ(library.text("ui/clips.yaml"), "main: {frames: 2}");
  EXPECT_GT(library.sound("Click")->frames(), 0u);
  EXPECT_THROW(library.sound("Missing"), AssetError);
  const PackedFiles empty;
  EXPECT_THROW(Library(empty, rasteriser), AssetError) << "no assets at all";
}

}  // namespace
}  // namespace rt
