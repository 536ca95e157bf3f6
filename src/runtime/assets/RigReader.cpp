/*
 * Turns a puppet's definition into a finished `Rig`. `readRig` lays the definition over its
 * parent's, then reads bones and views, slots and faces, and motions, in that order, because each
 * step looks names up in what the earlier ones filled. Names that do not exist fail on the node
 * that holds them, so the error points at the definition. The functions after `readRig` apply the
 * same checks to nodes that refer to a rig from elsewhere.
 */
#include "runtime/assets/Library.h"
#include "runtime/assets/PoseReader.h"
#include "runtime/assets/Rig.h"
#include "runtime/core/Strings.h"

namespace rt {
namespace {

// A bone or a view changes only what it names; a stack, a pose, a cycle or a face replaces the inherited one
// whole.
Node inherit(const Node& parent, const Node& child) {
  // Two passes of different depth: the first merges bones and views entry by entry, the second
  // swaps whole entries. Each leaves out the sections of the other, since a shallow pass over
  // `bones` would throw away what the deep one had just merged.
  const Node partial = child.without("poses").without("cycles").without("faces");
  return parent.overlaid(partial, 3).overlaid(child.without("bones").without("views"), 1);
}

// A name in the list stands for the layers of that stack.
void readLayers(const Node& layers, const Rig& rig, Rig::View& view, int depth = 0) {
  constexpr int kDeepestStack = 8;
  for (const Node& layer : layers.items()) {
    if (layer.isScalar()) {
      // `rig.source` is the merged definition, so a stack that came from the parent puppet can be
      // named here as well.
      const Node* stack = rig.source.find("stacks") ? rig.source.at("stacks").find(layer.text()) : nullptr;
      if (!stack) layer.fail("the puppet '" + rig.name + "' has no stack '" + layer.text() + "'");
      // Cycles are found by depth alone. The view's own list is depth 0 and stacks may nest eight
      // deep; a stack named at depth 8 fails, where a stack that names itself would otherwise
      // recurse without end.
      if (depth == kDeepestStack) layer.fail("the stack '" + layer.text() + "' contains itself");
      readLayers(*stack, rig, view, depth + 1);
      continue;
    }
    // A piece is either the plain text of a drawing or a map with `draw` and an optional `flip`.
    // Layers are appended as they are met, so a stack's layers land exactly where its name stood
    // in the list.
    for (const auto& [bone, piece] : layer.entries()) {
      if (piece.isMap()) piece.allowOnly("draw flip");
      view.layers.push_back({rig.bone(bone), (piece.isMap() ? piece.at("draw") : piece).text(),
                             piece.isMap() && piece.flag("flip", false)});
    }
  }
}

// Fills the bones and then the views, which refer to bones by index.
void readBones(Rig& rig) {
  std::vector<Point> rest;
  for (const auto& [name, bone] : rig.source.at("bones").entries()) {
    bone.allowOnly("on at scale stretch travel upright");
    const Node* parent = bone.find("on");
    // The parent is looked up before this bone is added, so it has to be listed earlier. A bone
    // without `on` gets -1.
    rig.bones.push_back({name.text(), parent ? rig.bone(*parent) : -1, bone.number("scale", 1),
                         bone.number("stretch", 1), bone.number("travel", 1), bone.flag("upright", false)});
    // Kept in step with `rig.bones`: the same index means the same bone in both.
    rest.push_back(bone.find("at") ? bone.at("at").point() : Point{});
  }
  for (const auto& [name, node] : rig.source.at("views").entries()) {
    node.allowOnly("at layers");
    // Each view starts from a copy of the rest positions, so its `at` needs to name just the bones
    // that differ.
    Rig::View& view = rig.views.emplace_back(Rig::View{name.text(), rest});
    for (const auto& [bone, at] : node.entriesOf("at")) view.at[rig.bone(bone)] = at.point();
    readLayers(node.at("layers"), rig, view);
  }
  if (rig.views.empty()) rig.source.fail("a puppet needs a view");
}

// `wear` goes first, because `readWear` checks the slots of every face against it.
void readSlots(Rig& rig) {
  for (const auto& [slot, value] : rig.source.entriesOf("wear")) rig.wear[slot.text()] = value.text();
  for (const auto& [name, face] : rig.source.entriesOf("faces")) readWear(face, rig, rig.faces[name.text()]);
  for (const auto& [slot, changes] : rig.source.entriesOf("blink")) {
    for (const auto& [open, shut] : changes.entries()) rig.blink[slot.text()][open.text()] = shut.text();
  }
}

// The breath is the rest pose with the changes of `breath` applied, of which the joints are kept;
// without that section it equals the rest pose.
void readMotions(Rig& rig) {
  PoseReader reader(rig);
  Pose breath = reader.rest();
  if (const Node* changes = rig.source.find("breath")) reader.apply(*changes, breath);
  rig.breath = breath.joints;

  for (const std::string_view section : {"poses", "cycles"}) {
    for (const auto& [name, definition] : rig.source.entriesOf(section)) {
      // The first motion read becomes the default, and poses are read before cycles.
      const MotionPtr motion = reader.motion(name);
      rig.motions[name.text()] = motion;
      if (!rig.defaultMotion) rig.defaultMotion = motion;
    }
  }
  // A puppet with neither poses nor cycles still gets a default motion, made of its rest pose.
  if (!rig.defaultMotion) rig.defaultMotion = std::make_shared<const Motion>(Motion{1, {reader.rest()}});
}

}  // namespace

// The keys are checked on the puppet's own definition, before anything is merged into it. The
// parent's source is already merged with its own parent's, so one merge covers a whole chain of
// `like`.
Rig readRig(const std::string& name, const Node& definition, Library& library) {
  definition.allowOnly("like colors bones stacks views wear faces blink breath poses cycles");
  Rig rig{name, definition, {definition.folder()}};
  if (const Node* like = definition.find("like")) {
    const Rig& parent = library.rig(library.require(AssetKind::Rig, *like));
    rig.source = inherit(parent.source, definition);
    // Its own folder stays in front of the inherited ones.
    rig.folders.insert(rig.folders.end(), parent.folders.begin(), parent.folders.end());
    rig.colors = parent.colors;
  }
  // Reads the puppet's own colours, as the parent's were copied above. `try_emplace` leaves an
  // inherited entry alone, so just `worn` changes: a parent's #ff0000 set to #00ff00 here keeps
  // #ff0000 as its first value and wears #00ff00. A new colour gets the same value for both.
  for (const auto& [colorName, value] : definition.entriesOf("colors")) {
    const std::string hex = hexColor(library.color(value));
    rig.colors.try_emplace(colorName.text(), Rig::Color{hex, hex}).first->second.worn = hex;
  }
  readBones(rig);
  readSlots(rig);
  readMotions(rig);
  return rig;
}

MotionPtr readMotion(const Node& node, const Rig& rig) { return PoseReader(rig).motion(node); }

Bones turnedBy(const Node& pose, const Rig& rig) { return PoseReader(rig).turnedBy(pose); }

// Writes just the slots that the node names and leaves the others in `wardrobe` as they were, so a
// face holds nothing but its own changes.
void readWear(const Node& node, const Rig& rig, Wardrobe& wardrobe) {
  for (const auto& [slot, value] : node.entries()) {
    if (!rig.wear.contains(slot.text()))
      slot.fail("the puppet '" + rig.name + "' has no slot '" + slot.text() + "'");
    wardrobe[slot.text()] = value.text();
  }
}

std::string readFace(const Node& node, const Rig& rig) {
  if (!rig.faces.contains(node.text()))
    node.fail("the puppet '" + rig.name + "' has no face '" + node.text() + "'");
  return node.text();
}

}  // namespace rt
