/*
 * Turns the words of cue nodes into Cue records and holds the small readers for frames and
 * touches. readCues finds the frame of each entry, then readCue splits the text into path, verb
 * and argument and checks paths and frames against the clip, so a wrong part or label fails on
 * loading. That is why the parts and labels must be in place beforehand.
 */
#include <algorithm>
#include <array>

#include "runtime/assets/ClipReader.h"
#include "runtime/core/Strings.h"

namespace rt {
namespace {

using Verb = Cue::Verb;

// Kept in the order of Cue::Verb, as a word's position here is cast to the enum.
constexpr std::array<std::string_view, 10> kVerbs{"stop",  "play", "show",  "hide", "remove",
                                                  "touch", "area", "sound", "call", "ask"};

/// Of several parts of one name, the one that is there on `frame` if any is.
const PartData* findPart(const ClipData& clip, std::string_view name, int frame) {
  const PartData* found = nullptr;
  for (const PartData& part : clip.parts) {
    const PartData* match = part.name == name ? &part : nullptr;
    if (part.name.empty() && part.clip()) match = findPart(*part.clip(), name, frame);
    // Takes the first match, then lets a later one replace it only if that spans the frame. With
    // arm on frames 1 to 5 and again on 6 to 10, frame 7 gives the second and frame 20 the first.
    if (match && (!found || part.spans(frame))) found = match;
  }
  return found;
}

/// The timeline at the end of a path; null for a part that has none.
const ClipData* follow(const ClipData& clip, const std::string& path, int frame, const Node& where) {
  const ClipData* reached = &clip;
  for (const std::string& name : split(path, '.')) {
    const PartData* part = reached ? findPart(*reached, name, frame) : nullptr;
    if (!part) where.fail("there is no part '" + path + "'");
    reached = part->clip();
  }
  return reached;
}

Cue readCue(const Node& node, const ClipData& clip, int frame) {
  const std::vector<std::string> said = words(node.text());
  const bool asks = !said.empty() && said[0] == "ask";
  if (said.empty() || said.size() > (asks ? 3 : 2)) {
    node.fail("'" + node.text() + "' is no cue; put several in a list");
  }
  const std::size_t dot = said[0].rfind('.');
  // Without a dot, npos + 1 wraps round to 0 and the whole word is the verb. With arm.hand.stop
  // the path is arm.hand and the verb stop.
  const auto verb = std::ranges::find(kVerbs, said[0].substr(dot + 1));
  if (verb == kVerbs.end()) node.fail("unknown cue '" + said[0] + "'");

  Cue cue{static_cast<Verb>(verb - kVerbs.begin()), dot == std::string::npos ? "" : said[0].substr(0, dot),
          said.size() > 1 ? said[1] : ""};
  cue.where = node.where();
  const ClipData* target = cue.target.empty() ? &clip : follow(clip, cue.target, frame, node);

  if (cue.verb == Verb::Stop || cue.verb == Verb::Play) {
    if (cue.argument.empty()) return cue;
    if (!target) node.fail("'" + cue.target + "' has no frames");
    cue.frame = readFrame(cue.argument, *target, node);
    return cue;
  }
  // Relies on the order of the enum: the verbs from Touch on need an argument, while show, hide
  // and remove take none.
  const bool takesArgument = cue.verb >= Verb::Touch;
  if (takesArgument == cue.argument.empty())
    node.fail("'" + said[0] + (takesArgument ? "' what?" : "' stands alone"));
  if (cue.verb == Verb::Touch) cue.touches = readTouches(cue.argument, node);
  if (cue.verb == Verb::Ask) {
    if (!cue.target.empty()) node.fail("a clip asks for itself: 'ask' takes no path");
    if (said.size() > 2) cue.frame = readFrame(said[2], clip, node);
  }
  // Called just for its check that the area exists; the timeline it returns is not needed.
  if (cue.verb == Verb::Area)
    follow(clip, cue.target.empty() ? cue.argument : cue.target + "." + cue.argument, frame, node);
  return cue;
}

}  // namespace

void readCues(const Node& cues, ClipData& clip) {
  for (const auto& [key, value] : cues.entries()) {
    const int frame = readFrame(key.text(), clip, key);
    for (const Node& cue : value.oneOrMany()) clip.cues[frame].push_back(readCue(cue, clip, frame));
  }
}

Touches readTouches(std::string_view word, const Node& where) {
  if (word != "none" && word != "self" && word != "children" && word != "all") {
    where.fail("touches are none, self, children or all");
  }
  return {word == "self" || word == "all", word == "children" || word == "all"};
}

int readFrame(std::string_view text, const ClipData& clip, const Node& where) {
  // Labels come first, so a label spelled 3 wins over frame 3.
  if (const auto label = clip.labels.find(text); label != clip.labels.end()) return label->second;
  const auto frame = toInt(text);
  if (!frame) where.fail("there is no label '" + std::string(text) + "'");
  if (*frame < 1 || *frame > clip.frames) {
    where.fail("frame " + std::string(text) + " lies outside the clip's " + std::to_string(clip.frames));
  }
  return *frame;
}

}  // namespace rt
