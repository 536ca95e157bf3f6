#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/AssetError.h"
#include "runtime/draw/Picture.h"
#include "runtime/sound/Sound.h"

namespace rt {

struct ClipData;
struct Rig;
class Files;
class Node;

enum class AssetKind { Drawing, Clip, Rig };

/// Everything under the data folder, by name, each loaded when it is first asked for and then kept: a
/// stage's own, under `assets/stages`, while anything made from it lives or until `release`, the rest for
/// good.
///
/// A name in `assets/cast`, `assets/ui` or another folder at that depth is known everywhere. A name in a
/// deeper folder such as `assets/stages/00-rink` belongs to that folder: others write `00-rink/name`. Code
/// may leave the folder out while the name is unique. What is missing or faulty throws AssetError.
class Library {
  struct Shelf;
  struct Cache;

 public:
  /// Old colour to new, as they are written in the drawing.
  using Recolouring = std::map<std::string, std::string>;

  struct Entry {
    AssetKind kind;
    std::string name;
    std::string folder;  ///< empty when it is known everywhere
    SourceLine where;

    std::string fullName() const { return folder.empty() ? name : folder + "/" + name; }
  };

  /// Reads the install folder of `files`, which holds `assets/` and the rendered `sounds/`, and which it
  /// outlives.
  Library(const Files& files, Rasteriser& rasteriser);
  ~Library();

  bool has(AssetKind kind, std::string_view name) const;
  const ClipData& clip(std::string_view name);
  PicturePtr drawing(std::string_view name);
  /// `sounds/NAME.wav`, which stays open.
  std::shared_ptr<const Sound> sound(const std::string& name);
  /// A file under `assets/`.
  std::string text(const std::string& path) const;

  /// Makes a picture that is not in any file.
  PicturePtr picture(Picture::Source source) const;
  Rasteriser& rasteriser() const { return rasteriser_; }

  // For asset files, which name things from their own folder, and for the tools.
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* find(AssetKind kind, std::string_view name, std::string_view fromFolder) const;
  /// As code names it.
  const Entry& requireAnywhere(AssetKind kind, std::string_view name) const;
  /// Fails at `name` when there is none.
  const Entry& require(AssetKind kind, const Node& name) const;
  const ClipData& clip(const Entry& entry);
  /// A clip of its own, made from one that has `params`.
  const ClipData& clip(const Entry& entry, const Node& arguments);
  const Rig& rig(const Entry& entry);
  PicturePtr drawing(const Entry& entry, const Recolouring& recolouring = {});
  /// A name from `assets/palette.yaml`, or "#rrggbb".
  Rgb color(const Node& value);
  /// For the readers: what a clip made now must hold to keep all that it was read from.
  std::weak_ptr<const void> keeper() const;

  /// Lets go of the stages' assets, which then last only as long as the clips made from them. Call when a
  /// scene has been built: what the one before it used goes with it.
  void release();

  /// While one lives, what is read for a stage lasts only as long as the clips made from it, as if the scene
  /// were built: for a picture taken of a clip, which needs nothing that it was read from.
  class Aside {
   public:
    explicit Aside(Library& library);
    ~Aside();
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

   private:
    Library& library_;
    std::set<std::shared_ptr<Shelf>> held_;  ///< by the scene being built, meanwhile
  };

 private:
  void index();
  void forgetGoneShelves();
  /// Where what is read from that folder is kept. One that is asked for while another is being read is kept
  /// by it too.
  std::shared_ptr<Shelf> shelf(const std::string& folder);
  /// Of what is being read, or the one known everywhere.
  Shelf& shelfBeingRead() const;
  PicturePtr picture(Picture::Source source, Shelf& shelf) const;
  /// A file of the install folder.
  std::string read(const std::string& path) const;
  const Entry* findAnywhere(AssetKind kind, std::string_view name) const;
  const Node& yaml(const std::string& file, const std::string& folder);
  const Node& definition(const Entry& entry);
  /// A clip's definition with its `params` replaced: by `arguments`, or else by their defaults.
  Node filledIn(const Entry& entry, const Node* arguments);

  const Files& files_;
  std::string dataFolder_;
  Rasteriser& rasteriser_;
  std::vector<Entry> entries_;
  std::multimap<std::string, std::size_t, std::less<>> byName_;
  std::set<std::string, std::less<>> stageFolders_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace rt
