/*
 * Turns the node tree of a clip definition into ClipData. A timeline is read in a fixed order,
 * frames and labels first, then parts, then the links between siblings, then cues, because each
 * step looks things up in what came before. Timelines written in place get a ClipReader of their
 * own and are owned by the outer ClipData, while library clips are fetched through Library. Names
 * of masks and puppets are queued while parts are read and resolved by linkSiblings.
 */
#include "runtime/assets/ClipReader.h"

#include "runtime/assets/Keys.h"
#include "runtime/assets/Library.h"
#include "runtime/assets/Performance.h"
#include "runtime/core/Strings.h"

namespace rt {
namespace {

// Has to stay above kKindsOfPart, which is built from it: globals in one file are initialised from
// top to bottom.
const std::string kTimelineKeys = "frames parts states labels cues class";
const std::string kPartKeys =
    "name x y at rotate scale flip alpha tint shake pivot keys during on under over mask hidden touch";

/// The key that says what a part is, and the further keys that go with it.
const std::pair<std::string, std::string> kKindsOfPart[] = {
    {"draw", "paint"},
    {"clip", "with start still"},
    {"puppet", "pose face wear frozen"},
    {"text", "size color bold outline align valign wrap fit leading"},
    {"box", "color radius outline"},
    {"area", ""},
    {"zone", ""},
    {"group", ""},
    {"parts", kTimelineKeys + " start still"},
    {"states", kTimelineKeys + " start still"},
};

// The first kind in the table that the node has wins, and the keys allowed are then those of that
// kind, so draw beside clip is refused. The result refers to the table and stays valid.
const std::string& kindOf(const Node& part) {
  for (const auto& [kind, ownKeys] : kKindsOfPart) {
    if (!part.find(kind)) continue;
    part.allowOnly(kind + " " + ownKeys + " " + kPartKeys);
    return kind;
  }
  part.fail("a part is one of: draw clip puppet text box area zone group parts states");
}

class ClipReader {
 public:
  ClipReader(ClipData& clip, Library& library) : clip_(clip), library_(library) {}

  void readTimeline(const Node& node) {
    clip_.where = node.where();
    if (const Node* className = node.find("class")) clip_.className = className->text();
    readFramesAndLabels(node);
    for (const auto& [key, value] : node.entries()) {
      if (key.text() == "parts") readParts(value, {1, clip_.frames});
      if (key.text() != "states") continue;
      for (const auto& [label, parts] : value.entries()) {
        const int frame = clip_.labels.at(label.text());
        readParts(parts, {frame, frame});
      }
      // Halts the playhead so that the clip does not run on through its states. It comes before
      // the file's own cues for frame 1, which are added later.
      clip_.cues[1].push_back({Cue::Verb::Stop});
    }
    linkSiblings();
    if (const Node* cues = node.find("cues")) readCues(*cues, clip_);
  }

 private:
  void readFramesAndLabels(const Node& node) {
    for (const auto& [label, parts] : node.entriesOf("states")) {
      // States take frames in order: up, over and down get 1, 2 and 3, and the clip has 3 frames.
      // This counts on labels being empty at the start.
      clip_.frames = static_cast<int>(clip_.labels.size()) + 1;
      clip_.labels[label.text()] = clip_.frames;
    }
    if (const Node* frames = node.find("frames")) {
      if (node.find("states")) frames->fail("a clip with states has one frame for each");
      clip_.frames = frames->integer();
      if (clip_.frames < 1) frames->fail("a clip has at least one frame");
    }
    for (const auto& [label, frame] : node.entriesOf("labels")) {
      // Needs the final frame count for its range check. The value may also be a label set before
      // it, a state's included.
      clip_.labels[label.text()] = readFrame(frame.text(), clip_, frame);
    }
  }

  // A list may hold lists, so that a template can be handed several parts at once.
  void readParts(const Node& node, Span within) {
    if (node.isList()) {
      for (const Node& item : node.items()) readParts(item, within);
    } else if (const Node* copies = node.find("copies")) {
      // The copies key is taken out because it is not among the keys that kindOf allows a part.
      const Node common = node.without("copies");
      for (const Node& copy : copies->items()) readPart(common.overlaid(copy), within);
    } else {
      readPart(node, within);
    }
  }

  void readPart(const Node& node, Span within) {
    const std::string& kind = kindOf(node);
    const Node* during = node.find("during");
    const Keys keys(node, clip_, during ? readSpan(*during, clip_, within) : within);

    PartData part{node.find("name") ? node.at("name").text() : "", keys.span.first, keys.span.last};
    part.content = readContent(kind, node, keys);
    part.placements = bakePlacements(keys, library_);
    part.hidden = node.flag("hidden", false);
    if (kind == "zone") part.touches = Touches{false, false};
    if (const Node* touch = node.find("touch")) part.touches = readTouches(touch->text(), *touch);

    if (const Node* mask = node.find("mask"); mask && mask->isList()) {
      // A rectangle given as a mask becomes a nameless part, pushed first. With 4 parts so far it
      // gets index 4 and this part 5, so the sizes noted below for riders_ and besides_ are right
      // only after this push.
      part.mask = clip_.parts.size();
      clip_.parts.push_back({"", part.first, part.last, rectangle(*mask, true), {{Placement{}}}});
    } else if (mask) {
      masks_.emplace_back(clip_.parts.size(), *mask);
    }
    if (const Node* on = node.find("on")) riders_.emplace_back(clip_.parts.size(), *on);
    if (const Node* bone = node.find("under") ? node.find("under") : node.find("over")) {
      if (!node.find("on") || (node.find("under") && node.find("over")))
        bone->fail("either 'under' or 'over' places a part that rides 'on' a puppet among its pieces");
      besides_.emplace_back(clip_.parts.size(), *bone);
      part.heldOver = !node.find("under");
    }
    clip_.parts.push_back(std::move(part));
  }

  decltype(PartData::content) readContent(const std::string& kind, const Node& node, const Keys& keys) {
    if (kind == "draw") return readDrawing(node, keys);
    if (kind == "puppet") return PuppetPart{bakePerformance(keys, library_)};
    if (kind == "text") return readText(node, library_);
    if (kind == "box") return readBox(node, library_);
    if (kind == "area" || kind == "zone") return rectangle(node.at(kind), false);
    if (kind == "group") return readGroup(node, keys.span);

    // A clip in place is read to its end here, so its labels are known when start or still names
    // one. The still key replaces the whole ClipPart, so a start beside it has no effect.
    ClipPart part{kind == "clip" ? &libraryClip(node) : &clipInPlace(node)};
    if (const Node* start = node.find("start")) part.startFrame = startFrame(*start, *part.data);
    if (const Node* still = node.find("still"))
      part = {part.data, ClipPart::Playhead::Still, startFrame(*still, *part.data)};
    return part;
  }

  ShapePart rectangle(const Node& box, bool inked) const {
    return {{{library_.picture(Fill{box.rect()})}}, inked};
  }

  ShapePart readDrawing(const Node& node, const Keys& keys) const {
    Library::Recolouring recolouring;
    for (const auto& [from, to] : node.entriesOf("paint")) {
      recolouring[hexColor(library_.color(from))] = hexColor(library_.color(to));
    }
    Track<PicturePtr> pictures(keys.span.first, nullptr);
    for (const auto& [span, key] : keys.keys) {
      const Node* name = key->find("draw");
      if (name)
        pictures.set(span.first,
                     {library_.drawing(library_.require(AssetKind::Drawing, *name), recolouring)});
    }
    ShapePart shape;
    // Without a change of picture one value serves the whole span. Otherwise there is one for each
    // frame: a span of 3 to 6 gives four values, at offsets 0 to 3.
    for (int frame = keys.span.first; frame <= (pictures.moves() ? keys.span.last : keys.span.first);
         ++frame) {
      shape.pictures.values.push_back(pictures.at(frame).from.value);
    }
    return shape;
  }

  const ClipData& libraryClip(const Node& node) const {
    const Library::Entry& entry = library_.require(AssetKind::Clip, node.at("clip"));
    const Node* arguments = node.find("with");
    return arguments ? library_.clip(entry, *arguments) : library_.clip(entry);
  }

  ClipData& newInnerClip(const Node& node) {
    // Held by unique_ptr so that its address stays put while writtenInPlace grows and when the
    // outer ClipData is moved; ClipPart keeps a bare pointer to it.
    auto inner = std::make_unique<ClipData>(ClipData{clip_.name, node.where()});
    inner->keeper = clip_.keeper;
    ClipData& result = *inner;
    clip_.writtenInPlace.push_back(std::move(inner));
    return result;
  }

  const ClipData& clipInPlace(const Node& node) {
    ClipData& inner = newInnerClip(node);
    ClipReader(inner, library_).readTimeline(node);
    return inner;
  }

  ClipPart readGroup(const Node& node, Span span) {
    ClipData& inner = newInnerClip(node);
    // A group follows its parent's playhead, so spans and labels inside it mean the outer clip's
    // frames, and both are copied before its parts are read. Its own linkSiblings looks up names
    // inside the group alone.
    inner.frames = clip_.frames;
    inner.labels = clip_.labels;
    ClipReader reader(inner, library_);
    reader.readParts(node.at("group"), span);
    reader.linkSiblings();
    return {&inner, ClipPart::Playhead::Parents};
  }

  // A number may lie past the clip's end: the further frames pass for the clips inside it.
  static int startFrame(const Node& node, const ClipData& clip) {
    // A positive number is taken as it stands, so 12 will do for a clip of 5 frames. Anything
    // else, zero included, has to pass readFrame.
    return toInt(node.text()) > 0 ? node.integer() : readFrame(node.text(), clip, node);
  }

  // Runs once the timeline's parts are all in, so a part may name a sibling that comes later.
  // riders_ goes before besides_, which finds the rig through the carrier set there; readPart has
  // refused 'under' and 'over' without 'on'.
  void linkSiblings() {
    for (const auto& [index, name] : masks_) clip_.parts[index].mask = sibling(index, name.text(), name);
    for (const auto& [index, on] : riders_) {
      const std::vector<std::string> path = split(on.text(), '.');
      if (path.size() != 2) on.fail("expected PUPPET.BONE");
      const std::size_t carrier = sibling(index, path[0], on);
      const auto* puppet = std::get_if<PuppetPart>(&clip_.parts[carrier].content);
      if (!puppet) on.fail("'" + path[0] + "' is not a puppet");
      clip_.parts[index].carrier = carrier;
      clip_.parts[index].carrierBone = puppet->performance->rig->bone(path[1], on);
    }
    for (const auto& [index, bone] : besides_) {
      const PartData& carrier = clip_.parts[*clip_.parts[index].carrier];
      clip_.parts[index].heldBy = std::get<PuppetPart>(carrier.content).performance->rig->heldBone(bone);
    }
  }

  /// The nearest part of that name or rig that is there when part `index` comes.
  std::size_t sibling(std::size_t index, const std::string& name, const Node& where) const {
    const auto distance = [&](std::size_t i) { return i < index ? index - i : i - index; };
    std::optional<std::size_t> nearest;
    // Only the part's first frame has to lie in the sibling's span. On a tie the earlier one
    // stays: for index 5, matches at 3 and 7 are equally far and 3 wins.
    for (std::size_t i = 0; i < clip_.parts.size(); ++i) {
      const PartData& part = clip_.parts[i];
      const auto* puppet = std::get_if<PuppetPart>(&part.content);
      const bool named = part.name == name || (puppet && puppet->performance->rig->name == name);
      if (named && i != index && part.spans(clip_.parts[index].first) &&
          (!nearest || distance(i) < distance(*nearest))) {
        nearest = i;
      }
    }
    if (!nearest) where.fail("no sibling '" + name + "' is there when this part comes");
    return *nearest;
  }

  ClipData& clip_;
  Library& library_;
  std::vector<std::pair<std::size_t, Node>> masks_, riders_, besides_;
};

}  // namespace

ClipData readClip(const std::string& name, const Node& definition, Library& library) {
  definition.allowOnly(kTimelineKeys + " touch params size center zoom");
  ClipData clip{name};
  // Set before the timeline is read, because clips written in place copy it.
  clip.keeper = library.keeper();
  if (const Node* touch = definition.find("touch")) clip.touches = readTouches(touch->text(), *touch);
  if (const Node* size = definition.find("size")) {
    const double zoom = definition.number("zoom", 1);
    const Point center = definition.find("center") ? definition.at("center").point() : Point{};
    // The size is measured after zooming: 200 by 100 at zoom 2 around 0, 0 gives an area of 100 by
    // 50 that starts at -50, -25. Without a size there is no window, and center and zoom go
    // unread.
    const double width = size->point().x / zoom, height = size->point().y / zoom;
    clip.window = {{center.x - width / 2, center.y - height / 2, width, height}, zoom};
  }
  ClipReader(clip, library).readTimeline(definition);
  return clip;
}

}  // namespace rt
