/*
 * Finds assets by name and loads them when they are first asked for. The constructor indexes the
 * names; later calls resolve a name to an `Entry`, read its file and keep the result on the shelf
 * of its folder. While a clip or rig is being read, a stack in the cache says whose shelf is on
 * top, which decides where pictures are kept and which shelves hold one another. Stage shelves are
 * also held until `release`. Addresses of entries serve as cache keys, so `entries_` must not
 * change once the index is built.
 */
#include "runtime/assets/Library.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <utility>

#include "runtime/assets/ClipReader.h"
#include "runtime/assets/DrawingSheet.h"
#include "runtime/assets/Rig.h"
#include "runtime/core/Strings.h"
#include "runtime/host/Files.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

const std::string kPalette = "assets/palette.yaml";
// There are many stages, each seen on its own; the rest is little and seen all the time.
const fs::path kStages = "stages";

std::string kindName(AssetKind kind) {
  return kind == AssetKind::Drawing ? "drawing" : kind == AssetKind::Clip ? "clip" : "puppet";
}

/// Swaps all colours in one pass, so that one's new value is never taken for another's old.
std::string recoloured(std::string svg, const Library::Recolouring& recolouring) {
  // Compares seven characters, "#" and six digits, exactly as spelled, letter case included.
  // Stepping on after a replacement keeps the new colour from being looked up again.
  for (std::size_t at = 0; !recolouring.empty() && (at = svg.find('#', at)) != svg.npos; ++at) {
    if (const auto color = recolouring.find(svg.substr(at, 7)); color != recolouring.end()) {
      svg.replace(at, 7, color->second);
    }
  }
  return svg;
}

/// Whether a line of YAML starts an entry: a key at the left margin.
bool startsEntry(std::string_view line) {
  // A blank line has no colon, so `line[0]` is never reached for it.
  return line.find(':') != line.npos && std::string_view(" \t#-").find(line[0]) == line.npos;
}

/// The lines of the entry whose key is on line `first`, up to the next entry's.
std::string linesOf(std::string_view text, int first) {
  // Lines count from 1, and `first` must be a line that the text has.
  std::size_t begin = 0;
  for (int line = 1; line < first; ++line) begin = text.find('\n', begin) + 1;
  std::size_t end = text.find('\n', begin);
  // Indented lines, list items, comments and blank lines all belong to the entry above them.
  while (end != text.npos && !startsEntry(text.substr(end + 1, text.find('\n', end + 1) - end - 1)))
    end = text.find('\n', end + 1);
  return std::string(text.substr(begin, end == text.npos ? text.npos : end - begin));
}

/// The value under `key`, made first if there is none. A `make` that throws leaves nothing behind.
template <class Map, class Make>
auto& cached(Map& map, const typename Map::key_type& key, Make make) {
  // `make` may add other keys to the same map, as when one clip contains another. References into
  // a `std::map` stay good through that, so callers may keep what they get while the map lives.
  auto found = map.find(key);
  if (found == map.end()) found = map.emplace(key, make()).first;
  return found->second;
}

/// Marks an entry as being read, to catch one that is made of itself, and what it is read into.
template <class Shelf>
class Reading {
 public:
  Reading(std::set<const Library::Entry*>& reading, std::vector<std::shared_ptr<Shelf>>& shelves,
          const Library::Entry& entry, std::shared_ptr<Shelf> shelf)
      : reading_(reading), shelves_(shelves), entry_(entry) {
    // Throws before anything is pushed. The destructor does not run then, so the mark of the outer
    // reading stays for that one to remove.
    if (!reading.insert(&entry).second) throw AssetError(entry.where, "'" + entry.name + "' contains itself");
    shelves.push_back(std::move(shelf));
  }
  ~Reading() {
    reading_.erase(&entry_);
    shelves_.pop_back();
  }

 private:
  std::set<const Library::Entry*>& reading_;
  std::vector<std::shared_ptr<Shelf>>& shelves_;
  const Library::Entry& entry_;
};

}  // namespace

/// What was read from one folder. Clips made from it hold it, so that it lasts as long as they do.
struct Library::Shelf {
  std::map<std::string, std::string> texts;
  std::map<std::string, Node> files;
  std::map<const Entry*, Node> definitions;
  std::map<std::string, DrawingSheet> sheets;
  std::map<const Entry*, ClipData> clips;
  // A deque, because adding at its end leaves the clips already handed out by reference where they
  // are.
  std::deque<ClipData> filledTemplates;
  std::map<const Entry*, Rig> rigs;
  std::map<std::string, PicturePtr> svgs;  ///< by document, so that equal drawings share their pixels
  /// Other folders' shelves, which its clips and puppets point into.
  std::set<std::shared_ptr<Shelf>> leansOn;
};

struct Library::Cache {
  // Takes whatever belongs to no stage folder, and lasts as long as the library.
  const std::shared_ptr<Shelf> everywhere = std::make_shared<Shelf>();
  std::map<std::string, std::weak_ptr<Shelf>> shelves;  ///< of the stages' folders, while they last
  std::set<std::shared_ptr<Shelf>> held;                ///< until the next release
  std::map<std::string, std::shared_ptr<const Sound>> sounds;
  std::set<const Entry*> reading;
  // The innermost reading is at the back.
  std::vector<std::shared_ptr<Shelf>> shelvesReading;
};

Library::Library(const Files& files, Rasteriser& rasteriser)
    : files_(files),
      dataFolder_(files.installFolder()),
      rasteriser_(rasteriser),
      cache_(std::make_unique<Cache>()) {
  index();
}

// Defined here because `Cache` is incomplete in the header, and its `unique_ptr` needs the whole
// type to delete it.
Library::~Library() = default;

// Finds the names without parsing any YAML: they are the keys that start a line.
void Library::index() {
  const std::vector<std::string> listed = files_.list(dataFolder_ + "/assets");
  if (listed.empty()) throw AssetError("there are no assets in " + dataFolder_);
  // Sorted, so that the index does not depend on the order in which files are listed.
  const std::set<fs::path> paths(listed.begin(), listed.end());

  for (const fs::path& path : paths) {
    const std::string file = "assets/" + path.string();
    // Paths start below `assets`: "ui/a.yaml" has two steps and gives no folder,
    // "stages/00-rink/a.yaml" has three and gives "00-rink".
    const std::string folder =
        std::distance(path.begin(), path.end()) > 2 ? path.parent_path().filename().string() : "";
    // Deep folders outside `stages` still qualify names, but what is read from them is kept for
    // good.
    if (!folder.empty() && *path.begin() == kStages) stageFolders_.insert(folder);
    const auto add = [&](AssetKind kind, std::string name, int line) {
      // `find` falls back to a shared entry, so the folder is compared too: a deeper folder may
      // reuse a shared name, but not one of its own for the same kind.
      const Entry* twin = find(kind, name, folder);
      if (twin && twin->folder == folder)
        throw AssetError({file, line}, "'" + name + "' is also at " + twin->where.text());
      // An index rather than a pointer, since `entries_` moves as it grows. It must be taken
      // before the entry is added.
      byName_.emplace(name, entries_.size());
      entries_.push_back({kind, std::move(name), folder, {file, line}});
    };
    if (path.extension() == ".svg") {
      const DrawingSheet sheet(text(path.string()), file);
      // This sheet serves only for its names; `drawing` reads the file again when a picture is
      // wanted.
      for (const auto& drawing : sheet.drawings()) add(AssetKind::Drawing, drawing.name, drawing.line);
    } else if (path.extension() == ".yaml" && file != kPalette) {
      int number = 0;
      for (const std::string& line : split(text(path.string()), '\n')) {
        ++number;
        if (!startsEntry(line)) continue;
        add(file.ends_with(".rig.yaml") ? AssetKind::Rig : AssetKind::Clip, line.substr(0, line.find(':')),
            number);
      }
    }
  }
}

const Library::Entry* Library::find(AssetKind kind, std::string_view name,
                                    std::string_view fromFolder) const {
  // Without a slash this is `npos`, and adding 1 below wraps to 0, which leaves the whole name.
  const std::size_t slash = name.find('/');
  const bool qualified = slash != name.npos;
  if (qualified) fromFolder = name.substr(0, slash);
  const Entry* shared = nullptr;
  for (auto [it, end] = byName_.equal_range(name.substr(slash + 1)); it != end; ++it) {
    const Entry& entry = entries_[it->second];
    if (entry.kind == kind && entry.folder == fromFolder) return &entry;
    // Only a fallback, as the folder's own entry may still follow. A name written with a folder
    // gets no fallback: "00-rink/tree" must be in that folder.
    if (entry.kind == kind && entry.folder.empty() && !qualified) shared = &entry;
  }
  return shared;
}

// A shared name wins outright. Otherwise the name must belong to a single folder; a second match
// throws rather than picking one.
const Library::Entry* Library::findAnywhere(AssetKind kind, std::string_view name) const {
  const Entry* found = find(kind, name, "");
  if (found) return found;
  for (auto [it, end] = byName_.equal_range(name); it != end; ++it) {
    const Entry& entry = entries_[it->second];
    if (entry.kind != kind) continue;
    if (found)
      throw AssetError(entry.where,
                       "'" + entry.name + "' needs its folder: it is also at " + found->where.text());
    found = &entry;
  }
  return found;
}

const Library::Entry& Library::requireAnywhere(AssetKind kind, std::string_view name) const {
  if (const Entry* entry = findAnywhere(kind, name)) return *entry;
  throw AssetError("the assets have no " + kindName(kind) + " '" + std::string(name) + "'");
}

// The node knows the folder of its file, so a plain name means that folder's own entry first.
const Library::Entry& Library::require(AssetKind kind, const Node& name) const {
  if (const Entry* entry = find(kind, name.text(), name.folder())) return *entry;
  name.fail("there is no " + kindName(kind) + " '" + name.text() + "'");
}

// Throws, rather than answering, when several folders have the name and none of them is shared.
bool Library::has(AssetKind kind, std::string_view name) const { return findAnywhere(kind, name) != nullptr; }

std::shared_ptr<Library::Shelf> Library::shelf(const std::string& folder) {
  if (!stageFolders_.contains(folder)) return cache_->everywhere;
  // Empty both for a folder not seen yet and for one whose shelf has gone; either way a new shelf
  // is made.
  std::shared_ptr<Shelf> found = cache_->shelves[folder].lock();
  if (!found) cache_->shelves[folder] = found = std::make_shared<Shelf>();
  // A shelf that outlived an earlier release only through its clips is held again from here.
  cache_->held.insert(found);
  // The asset being read may point into this shelf, so its own shelf must keep it. A shelf is not
  // made to lean on itself, as it would then never go.
  if (!cache_->shelvesReading.empty() && cache_->shelvesReading.back() != found)
    cache_->shelvesReading.back()->leansOn.insert(found);
  return found;
}

Library::Shelf& Library::shelfBeingRead() const {
  return cache_->shelvesReading.empty() ? *cache_->everywhere : *cache_->shelvesReading.back();
}

// Weak, because a clip that lies on a shelf and owned that same shelf would keep both alive for
// ever.
std::weak_ptr<const void> Library::keeper() const {
  return cache_->shelvesReading.empty() ? cache_->everywhere : cache_->shelvesReading.back();
}

void Library::release() {
  cache_->held.clear();
  forgetGoneShelves();
}

// Shelves that clips still hold stay listed, so that `shelf` finds them instead of reading
// everything twice.
void Library::forgetGoneShelves() {
  std::erase_if(cache_->shelves, [](const auto& shelf) { return shelf.second.expired(); });
}

Library::Aside::Aside(Library& library) : library_(library), held_(std::exchange(library.cache_->held, {})) {}

Library::Aside::~Aside() {
  // After the swap `held_` has what was read meanwhile. It is cleared by hand because members are
  // destroyed only after this body, too late for the gone shelves to be forgotten here.
  std::swap(library_.cache_->held, held_);
  held_.clear();
  library_.forgetGoneShelves();
}

const Node& Library::yaml(const std::string& file, const std::string& folder) {
  return cached(shelf(folder)->files, file, [&] { return Node::parse(read(file), {file, folder}); });
}

// Parsing is most of what reading costs, and a stage's icon needs a few entries of files that hold many, so
// an entry is parsed from its own lines. One that names an anchor of another entry needs the whole file.
const Node& Library::definition(const Entry& entry) {
  const std::string& file = entry.where.file;
  const std::shared_ptr<Shelf> own = shelf(entry.folder);
  return cached(own->definitions, &entry, [&]() -> Node {
    // The text is kept, so that further entries of the file need no more reading from disk.
    const std::string& text = cached(own->texts, file, [&] { return read(file); });
    try {
      // Given the entry's line, the parser reports lines of the file rather than of the fragment.
      return Node::parse(linesOf(text, entry.where.line), {file, entry.folder}, entry.where.line)
          .at(entry.name);
    } catch (const AssetError&) {
      // A real mistake in the entry lands here too, and is then reported from the whole file.
      return yaml(file, entry.folder).at(entry.name);
    }
  });
}

const ClipData& Library::clip(std::string_view name) { return clip(requireAnywhere(AssetKind::Clip, name)); }

const ClipData& Library::clip(const Entry& entry) {
  const std::shared_ptr<Shelf> own = shelf(entry.folder);
  return cached(own->clips, &entry, [&] {
    // From here on, pictures made and other shelves asked for are put down to this entry's shelf,
    // until the reading ends.
    const Reading reading(cache_->reading, cache_->shelvesReading, entry, own);
    const Node& node = definition(entry);
    const Node* like = node.find("like");
    if (!like) return readClip(entry.name, filledIn(entry, nullptr), *this);
    node.allowOnly("like with");
    // The content comes from the clip named by `like`, with its params replaced, but the name and
    // the shelf are this entry's.
    return readClip(entry.name, filledIn(require(AssetKind::Clip, *like), node.find("with")), *this);
  });
}

const ClipData& Library::clip(const Entry& entry, const Node& arguments) {
  ClipData filled = readClip(entry.name, filledIn(entry, &arguments), *this);
  // Made anew on each call and not looked up again. It goes on the shelf of whatever is being
  // read, which may not be the template's.
  return shelfBeingRead().filledTemplates.emplace_back(std::move(filled));
}

Node Library::filledIn(const Entry& entry, const Node* arguments) {
  const Node& node = definition(entry);
  const Node* params = node.find("params");
  if (!arguments) return params ? node.substituted(*params) : node;
  // Checked even when the entry declares no params, so that a misspelt argument is not silently
  // dropped.
  for (const auto& [name, value] : arguments->entries()) {
    if (!params || !params->find(name.text()))
      name.fail("'" + entry.name + "' has no param '" + name.text() + "'");
  }
  // Arguments lie over the defaults: params of size 10 and color red, given size 20, yield 20 and
  // red.
  return params ? node.substituted(params->overlaid(*arguments)) : node;
}

const Rig& Library::rig(const Entry& entry) {
  const std::shared_ptr<Shelf> own = shelf(entry.folder);
  return cached(own->rigs, &entry, [&] {
    const Reading reading(cache_->reading, cache_->shelvesReading, entry, own);
    return readRig(entry.name, definition(entry), *this);
  });
}

PicturePtr Library::drawing(std::string_view name) {
  return drawing(requireAnywhere(AssetKind::Drawing, name));
}

PicturePtr Library::drawing(const Entry& entry, const Recolouring& recolouring) {
  const std::string& file = entry.where.file;
  const std::shared_ptr<Shelf> own = shelf(entry.folder);
  const DrawingSheet& sheet = cached(own->sheets, file, [&] { return DrawingSheet(read(file), file); });
  // With nothing being read, the picture goes to the drawing's own shelf; `shelfBeingRead` would
  // put a stage's picture where it stays for good.
  return picture(Svg{recoloured(sheet.document(entry.name), recolouring)},
                 cache_->shelvesReading.empty() ? *own : shelfBeingRead());
}

PicturePtr Library::picture(Picture::Source source) const {
  return picture(std::move(source), shelfBeingRead());
}

PicturePtr Library::picture(Picture::Source source, Shelf& shelf) const {
  const auto make = [&] { return std::make_shared<const Picture>(std::move(source), rasteriser_); };
  const Svg* svg = std::get_if<Svg>(&source);
  // The key is copied first, because `make` moves the document out of `source`. Pictures that are
  // not SVG are made afresh each time.
  return svg ? cached(shelf.svgs, std::string(svg->document), make) : make();
}

Rgb Library::color(const Node& value) {
  // The palette comes first, and its value must be a colour itself, as it is not looked up again.
  const Node* named = yaml(kPalette, "").find(value.text());
  const auto color = toColor(named ? named->text() : value.text());
  if (!color) value.fail("'" + value.text() + "' is neither in the palette nor \"#rrggbb\"");
  return *color;
}

std::shared_ptr<const Sound> Library::sound(const std::string& name) {
  // Asking leaves an empty slot for a new name, which counts as not loaded. Sounds are not on a
  // shelf, so `release` does not touch them.
  if (auto held = cache_->sounds[name]) return held;
  const std::string path = dataFolder_ + "/sounds/" + name + ".wav";
  auto file = files_.open(path);
  if (!file) throw AssetError("cannot read " + path);
  try {
    auto sound = std::make_shared<const Sound>(Sound::fromWav(std::move(file)));
    cache_->sounds[name] = sound;
    return sound;
  } catch (const std::runtime_error& error) {
    throw AssetError(path + ": " + error.what());
  }
}

std::string Library::text(const std::string& path) const { return read("assets/" + path); }

std::string Library::read(const std::string& path) const {
  std::optional<std::string> content = files_.read(dataFolder_ + "/" + path);
  if (!content) throw AssetError("cannot read " + dataFolder_ + "/" + path);
  return std::move(*content);
}

}  // namespace rt
