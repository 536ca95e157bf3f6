#include <algorithm>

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
  explicit Model(const std::string& name)
      : library_(rt::Runtime::current().library()),
        entry_(library_.requireAnywhere(rt::AssetKind::Rig, name)),
        rig(library_.rig(entry_)) {}

  /// Adds the puppet as a part with those further keys shows it `age` frames on.
  void shoot(ContactSheet& sheet, const std::string& keys, const std::string& caption, int age = 0) const {
    const std::string yaml = "parts: [{puppet: " + entry_.name + ", " + keys + "}]";
    const rt::ClipData data =
        rt::readClip(caption, rt::Node::parse(yaml, {caption, entry_.folder}), library_);
    const auto clip = rt::make<rt::Clip>(data);
    clip->rehearseTo(age + 1);
    clip->stopTree();
    sheet.add(*clip, caption);
  }

 private:
  rt::Library& library_;
  const rt::Library::Entry& entry_;

 public:
  const rt::Rig& rig;
};

}  // namespace

void poses(const Request& request) {
  const Model model(request.subject);
  std::vector<std::string> names = request.picks;
  for (const std::string_view section : {"poses", "cycles"}) {
    for (const auto& [name, definition] : model.rig.source.entriesOf(section)) {
      if (request.picks.empty()) names.push_back(name.text());
    }
  }
  ContactSheet sheet;
  for (const std::string& name : names) {
    const auto motion = model.rig.motions.find(name);
    const int frames = motion == model.rig.motions.end() ? 1 : motion->second->frames;
    const int steps = std::min(frames, request.picks.empty() ? kStepsOfACycle : kStepsOfAPickedCycle);
    for (int step = 0; step < steps; ++step) {
      const int age = step * frames / steps;
      model.shoot(sheet, "pose: " + name, steps == 1 ? name : name + " " + std::to_string(age + 1), age);
    }
  }
  sheet.save(request.output, 420, request.picks.empty() ? 0.7 : 1.4);
}

void faces(const Request& request) {
  const Model model(request.subject);
  ContactSheet sheet;
  for (const rt::Rig::View& view : model.rig.views) {
    for (const auto& [face, slots] : model.rig.source.entriesOf("faces")) {
      model.shoot(sheet, "face: " + face.text() + ", pose: {view: " + view.name + "}", face.text());
      if (view.name == "back") break;
    }
  }
  sheet.save(request.output, 420);
}

}  // namespace sheet
