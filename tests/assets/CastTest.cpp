#include <gtest/gtest.h>

#include "harness/Workshop.h"
#include "runtime/assets/ClipReader.h"
#include "runtime/assets/Rig.h"

namespace {

// A rig asks for its drawings only when a clip dresses it, so a gap would otherwise wait for the first stage
// to fall in.
TEST(Cast, EveryoneHasTheDrawingsForEveryPoseAndFace) {
  rt::Library& library = harness::sharedLibrary();
  for (const rt::Library::Entry& entry : library.entries()) {
    if (entry.kind != rt::AssetKind::Rig || !entry.folder.empty()) continue;
    const auto dress = [&](const std::string& keys) {
      const std::string yaml = "parts: [{puppet: " + entry.name + ", " + keys + "}]";
      EXPECT_NO_THROW(rt::readClip(entry.name, rt::Node::parse(yaml, {entry.name, entry.folder}), library))
          << yaml;
    };
    const rt::Rig& rig = library.rig(entry);
    for (const auto& [pose, motion] : rig.motions) dress("pose: " + pose);
    for (const auto& [face, slots] : rig.faces) dress("face: " + face);
  }
}

}  // namespace
