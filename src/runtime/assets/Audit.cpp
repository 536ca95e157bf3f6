/*
 * Finds mistakes in assets by loading them and by walking a clip with what it could show. The
 * library half loads each matching entry and collects what is thrown, so one bad asset does not
 * hide the next. The cue half does its whole walk in the CueAudit constructor: it follows the live
 * tree and the timelines' data, keeps the clips around the current spot in owners_, and compares
 * answers with calls once the walk is over.
 */
#include "runtime/assets/Audit.h"

#include <algorithm>
#include <map>

#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"
#include "runtime/display/ClipClass.h"

namespace rt {
namespace {

// Searches depth first, starting with 'within' itself. Data is compared by address, so two clips
// with equal contents do not match each other.
const Clip* findInstance(Clip& within, const ClipData& data) {
  if (&within.data() == &data) return &within;
  for (const auto& child : within.children()) {
    const Clip* found = child->asClip() ? findInstance(*child->asClip(), data) : nullptr;
    if (found) return found;
  }
  return nullptr;
}

class CueAudit {
 public:
  CueAudit(Clip& root, const std::function<bool(std::string_view)>& soundExists)
      : root_(root), soundExists_(soundExists) {
    for (Container* outer = root.parent(); outer; outer = outer->parent()) {
      if (outer->asClip()) owners_.push_back(outer->asClip());
    }
    visitInstance(root);
    // Must follow the walk: the call that matches an answer may be found in a clip visited later.
    for (const auto& [answer, where] : answers_) {
      if (!calls_.contains(answer))
        mistakes.insert(where + ": '" + answer + "' is answered, but no cue calls it");
    }
  }

  Mistakes mistakes;

 private:
  // A timeline's own parts are reached through its data; the tree adds those that code has placed.
  void visitInstance(Clip& clip) {
    noteOwner(clip);
    owners_.push_back(&clip);
    // Data walked before is skipped, but the children are still visited, since code may have
    // placed a clip there that no timeline mentions.
    if (!seen_.contains(&clip.data())) visitData(clip.data(), true);
    for (const auto& child : clip.children()) {
      if (child->asClip()) visitInstance(*child->asClip());
    }
    owners_.pop_back();
  }

  void visitData(const ClipData& data, bool cuesRun) {
    seen_.insert(&data);
    for (const auto& [frame, cues] : data.cues) {
      if (cuesRun) std::ranges::for_each(cues, [&](const Cue& cue) { check(cue); });
    }
    for (const PartData& part : data.parts) {
      if (const auto* clip = std::get_if<ClipPart>(&part.content)) {
        visitPart(*clip->data, cuesRun && clip->playhead != ClipPart::Playhead::Still);
      }
    }
  }

  void visitPart(const ClipData& data, bool cuesRun) {
    if (data.className.empty() || !cuesRun) return visitData(data, cuesRun);
    const Clip* owner = findInstance(root_, data);
    const auto standIn = owner ? nullptr : ClipClass::construct(data);
    if (standIn) noteOwner(*standIn);
    owners_.push_back(owner ? owner : standIn.get());
    visitData(data, true);
    owners_.pop_back();
  }

  void noteOwner(const Clip& clip) {
    for (const std::string& answer : clip.answered()) answers_.emplace(answer, clip.data().where.text());
    calls_.insert(clip.ownerCalls().begin(), clip.ownerCalls().end());
  }

  void check(const Cue& cue) {
    const bool calls = cue.verb == Cue::Verb::Call || cue.verb == Cue::Verb::Ask;
    if (calls) calls_.insert(cue.argument);
    const auto answers = [&](const Clip* owner) { return owner->answers(cue.argument); };
    if (calls && std::ranges::none_of(owners_, answers)) {
      mistakes.insert(cue.where.text() + ": nobody answers '" + cue.argument + "'");
    }
    if (cue.verb == Cue::Verb::Sound && !soundExists_(cue.argument)) {
      mistakes.insert(cue.where.text() + ": there is no sound '" + cue.argument + "'");
    }
  }

  Clip& root_;
  const std::function<bool(std::string_view)>& soundExists_;
  std::vector<const Clip*> owners_;
  std::set<const ClipData*> seen_;
  std::set<std::string> calls_;
  std::map<std::string, std::string> answers_;  ///< and where the clip that answers it is written
};

}  // namespace

Mistakes auditLibrary(Library& library, std::string_view pathPart) {
  Mistakes mistakes;
  for (const Library::Entry& entry : library.entries()) {
    if (entry.where.file.find(pathPart) == std::string::npos) continue;
    try {
      switch (entry.kind) {
        case AssetKind::Drawing: library.drawing(entry)->bounds(); break;
        case AssetKind::Clip: library.clip(entry); break;
        case AssetKind::Rig: library.rig(entry); break;
      }
    } catch (const AssetError& error) {
      mistakes.insert(error.what());
    } catch (const std::runtime_error& error) {
      // Other errors carry no place in a file, so the entry's own is put in front. AssetError
      // derives from runtime_error, so its handler has to stay first.
      mistakes.insert(entry.where.text() + ": " + error.what());
    }
  }
  return mistakes;
}

Mistakes auditCues(Clip& root, const std::function<bool(std::string_view)>& soundExists) {
  return CueAudit(root, soundExists).mistakes;
}

}  // namespace rt
