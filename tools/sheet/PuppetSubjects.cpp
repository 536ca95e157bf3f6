/*
 * Makes contact sheets of a puppet's poses, held props and faces. Each snapshot starts as a line
 * of clip source text naming the puppet and further keys; Model parses it, plays the clip to the
 * wanted frame and adds it to the sheet. Poses and hold share shootPoses, and hold passes it extra
 * parts as text. Such text is pasted into the parts list, so it must start with a comma.
 */
#include <algorithm>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipReader.h"
#include "runtime/assets/Library.h"
#include "runtime/assets/Rig.h"
#include "sheet/ContactSheet.h"
#include "sheet/Subjects.h"

namespace sheet {
namespace {

constexpr int kStepsOfACycle = 4, kStepsOfAPickedCycle = 8;

class Model {
 public:
  // The members are initialised in the order they are declared, and the rig is loaded from the
  // library and the entry, so it has to stay declared after both.
  explicit Model(const std::string& name)
      : library_(rt::Runtime::current().library()),
        entry_(library_.requireAnywhere(rt::AssetKind::Rig, name)),
        rig(library_.rig(entry_)) {}

  /// Adds the puppet as a part with those further keys shows it `age` frames on, with `others` after it.
  void shoot(ContactSheet& sheet, const std::string& keys, const std::string& caption, int age = 0,
             const std::string& others = "") const {
    // With others empty the list holds just the puppet; otherwise they follow it in the same list.
    const std::string yaml = "parts: [{puppet: " + entry_.name + ", " + keys + "}" + others + "]";
    const rt::ClipData data =
        rt::readClip(caption, rt::Node::parse(yaml, {caption, entry_.folder}), library_);
    const auto clip = rt::make<rt::Clip>(data);
    // Age counts from 0 while the clip is rehearsed to frame age + 1, so age 0 shows frame 1.
    clip->rehearseTo(age + 1);
    clip->stopTree();
    sheet.add(*clip, caption);
  }

 private:
  rt::Library& library_;
  const rt::Library::Entry& entry_;

 public:
  const rt::Rig& rig;

  const std::string& folder() const { return entry_.folder; }
};

/// Each of `picks`, or else every pose and cycle, at a few moments; `others` are parts shown with the puppet.
void shootPoses(const Model& model, const std::vector<std::string>& picks, const std::string& others,
                const std::string& output) {
  std::vector<std::string> names = picks;
  for (const std::string_view section : {"poses", "cycles"}) {
    for (const auto& [name, definition] : model.rig.source.entriesOf(section)) {
      // Given picks replace the full list, and are used in the order they were given.
      if (picks.empty()) names.push_back(name.text());
    }
  }
  ContactSheet sheet;
  for (const std::string& name : names) {
    const auto motion = model.rig.motions.find(name);
    // A name without a motion counts as one frame, which gives one snapshot captioned with the
    // bare name.
    const int frames = motion == model.rig.motions.end() ? 1 : motion->second->frames;
    const int steps = std::min(frames, picks.empty() ? kStepsOfACycle : kStepsOfAPickedCycle);
    for (int step = 0; step < steps; ++step) {
      // Spreads the steps evenly and rounds down: 30 frames in 4 steps give ages 0, 7, 15 and 22,
      // captioned 1, 8, 16 and 23. Steps never exceed frames, so no age repeats.
      const int age = step * frames / steps;
      model.shoot(sheet, "pose: " + name, steps == 1 ? name : name + " " + std::to_string(age + 1), age,
                  others);
    }
  }
  sheet.save(output, 420, picks.empty() ? 0.7 : 1.4);
}

/// A cross on each bone that props are held by.
std::string holdMarks(const rt::Rig& rig) {
  std::string marks;
  for (const rt::Rig::Bone& bone : rig.bones) {
    if (!bone.name.starts_with("hold")) continue;
    for (const char* bar : {"[12, 3]", "[3, 12]"})
      marks += ", {box: " + std::string(bar) + ", color: '#e0157a', on: " + rig.name + "." + bone.name + "}";
  }
  return marks;
}

}  // namespace

void poses(const Request& request) { shootPoses(Model(request.subject), request.picks, "", request.output); }

// The prop is a drawing's or a clip's name, or a part written out in braces, as a clip file would have it.
void hold(const Request& request) {
  const Model model(request.subject);
  const std::string prop = request.picks.empty() ? "" : request.picks.front();
  const std::size_t equals = prop.find('=');
  // This also stops a request without picks, which the step past the first pick below relies on.
  if (equals == prop.npos) throw std::runtime_error("say which slot holds what: hold_r=bucket");
  const std::string slot = prop.substr(0, equals), what = prop.substr(equals + 1);
  const rt::Library& library = rt::Runtime::current().library();
  // Written-out braces come off because the held part gets its own. A bare name is a drawing if
  // the library finds one from the rig's folder, and otherwise a clip.
  std::string part = what.starts_with("{") ? what.substr(1, what.size() - 2)
                     : library.find(rt::AssetKind::Drawing, what, model.folder()) ? "draw: " + what
                                                                                  : "clip: " + what;
  // A part that doesn't give its own layering goes under the slot: hold_r=bucket, with bucket a
  // drawing, becomes "draw: bucket, under: hold_r".
  if (part.find("under:") == part.npos && part.find("over:") == part.npos) part += ", under: " + slot;
  const std::string held = ", {" + part + ", on: " + model.rig.name + "." + slot + "}";
  shootPoses(model, {request.picks.begin() + 1, request.picks.end()}, held + holdMarks(model.rig),
             request.output);
}

void faces(const Request& request) {
  const Model model(request.subject);
  ContactSheet sheet;
  for (const rt::Rig::View& view : model.rig.views) {
    for (const auto& [face, slots] : model.rig.source.entriesOf("faces")) {
      model.shoot(sheet, "face: " + face.text() + ", pose: {view: " + view.name + "}", face.text());
      // The back view gets a single snapshot, with the first face; other views get one for each
      // face.
      if (view.name == "back") break;
    }
  }
  sheet.save(request.output, 420);
}

}  // namespace sheet
