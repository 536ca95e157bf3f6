/*
 * Turns the keys of one part of a clip into a placement for each frame. `Keys` gathers the part's
 * own values and its `keys` entries, with `readSpan` resolving their frames, and sorts them by
 * time. `bakePlacements` then spreads their numbers over one track per property and samples the
 * tracks frame by frame. The sorting matters: a hop looks up what earlier keys have already put on
 * the tracks.
 */
#include "runtime/assets/Keys.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/assets/Library.h"
#include "runtime/assets/Track.h"
#include "runtime/core/Strings.h"

namespace rt {
namespace {

// The values index the tracks in `bakePlacements`, so `kProperties` must stay last to give their
// number.
enum Property {
  kX,
  kY,
  kRotate,
  kScaleX,
  kScaleY,
  kFlip,
  kAlpha,
  kShake,
  kTint,
  kRed,
  kGreen,
  kBlue,
  kProperties
};

/// The numbers that one key gives.
std::map<Property, double> readProperties(const Node& key, Library& library) {
  std::map<Property, double> values;
  // Goes in first, so that a separate `x` or `y` beside `at` collides below and is reported.
  if (const Node* at = key.find("at")) values = {{kX, at->point().x}, {kY, at->point().y}};
  if (const Node* scale = key.find("scale")) {
    const Point both = scale->isList() ? scale->point() : Point{scale->number(), scale->number()};
    values.insert({{kScaleX, both.x}, {kScaleY, both.y}});
  }
  const std::pair<const char*, Property> plain[] = {
      {"x", kX}, {"y", kY}, {"rotate", kRotate}, {"alpha", kAlpha}, {"shake", kShake}};
  for (const auto& [name, property] : plain) {
    const Node* value = key.find(name);
    // `emplace` leaves an existing value alone and says so, which here can only come from `at`.
    if (value && !values.emplace(property, value->number()).second) value->fail("'at' gives this already");
  }
  if (const Node* flip = key.find("flip")) values[kFlip] = flip->flag() ? -1 : 1;
  if (const Node* tint = key.find("tint")) {
    // Kept as offsets, so that a tween from no tint at all has no colour to start from.
    const double amount = tint->items(2)[1].number();
    // The offsets already have the amount worked into them, and the amount itself is kept for
    // dimming the picture's own colours.
    const auto offset =
        ColorTransform::tint(library.color(tint->items()[0]), static_cast<float>(amount)).offset;
    values.insert({{kTint, amount}, {kRed, offset[0]}, {kGreen, offset[1]}, {kBlue, offset[2]}});
  }
  return values;
}

// The arc is a parabola over time, on top of the blend: for an arc of 40 it takes off 30 at a
// quarter of the way, 40 halfway and nothing at either end.
double valueAt(const Track<double>& track, int frame) {
  const auto moment = track.at(frame);
  return std::lerp(moment.from.value, moment.to.value, moment.blend) -
         moment.to.arc * 4 * moment.time * (1 - moment.time);
}

/// Swings from side to side on every frame without ever settling into a pattern.
Point jitter(int frame, double reach) {
  // The sign of x flips with each frame while its size stays between 0.4 and 1 times `reach`; y
  // stays within 0.6 of it. It depends on the frame alone, so baking again gives the same shake.
  return {reach * (frame % 2 ? 1 : -1) * (0.7 + 0.3 * std::sin(frame * 1.7)),
          reach * 0.6 * std::sin(frame * 2.4)};
}

}  // namespace

Span readSpan(const Node& node, const ClipData& clip, Span within) {
  Span span;
  // Labels are tried before numbers. With labels at 1, 10 and 20 in frames 1-30, the one at 10
  // spans 10-19 and the one at 20 spans 20-30.
  if (const auto label = clip.labels.find(node.text()); label != clip.labels.end()) {
    span = {label->second, within.last};
    for (const auto& [name, frame] : clip.labels) {
      if (frame > span.first) span.last = std::min(span.last, frame - 1);
    }
  } else {
    // A single number is both front and back, so "7" becomes 7-7; an empty back, as in "5-", runs
    // to the end of `within`.
    const std::vector<std::string> ends = split(node.text(), '-');
    const auto first = toInt(ends.front());
    const auto last = ends.back().empty() ? within.last : toInt(ends.back());
    if (!first || !last || ends.size() > 2) node.fail("'" + node.text() + "' is no frame, range or label");
    span = {*first, *last};
  }
  // This also turns away reversed ranges such as "9-5", and labels that start outside `within`.
  if (span.first < within.first || span.last > within.last || span.first > span.last) {
    node.fail("'" + node.text() + "' lies outside frames " + std::to_string(within.first) + "-" +
              std::to_string(within.last));
  }
  return span;
}

// Keeps pointers to `part` and to nodes inside it, so the part must outlive the keys.
Keys::Keys(const Node& part, const ClipData& clip, Span span)
    : span(span), keys{{{span.first, span.first}, &part}} {
  std::string allowed = "x y at rotate scale flip alpha tint shake ease arc";
  if (part.find("puppet")) allowed += " pose face wear frozen spin";
  if (part.find("draw")) allowed += " draw";
  for (const auto& [frames, values] : part.entriesOf("keys")) {
    values.allowOnly(allowed);
    keys.push_back({readSpan(frames, clip, span), &values});
  }
  // Stable, so that the part's own values stay in front of a key that starts on the same frame;
  // `bakePlacements` reads the pivot from there.
  std::ranges::stable_sort(keys, {}, [](const Key& key) { return key.span.first; });
}

PerFrame<Placement> bakePlacements(const Keys& keys, Library& library) {
  std::vector<Track<double>> tracks(kProperties, {keys.span.first, 0});
  // Factors start at 1; the other properties start at 0, which leaves the picture as it is.
  for (const Property unit : {kScaleX, kScaleY, kFlip, kAlpha}) tracks[unit].set(keys.span.first, {1});

  for (const auto& [span, key] : keys.keys) {
    auto values = readProperties(*key, library);
    const double arc = key->number("arc", 0);
    // A hop that names no height lands where it took off, and takes off at the last key that moved it.
    if (arc != 0 && !values.contains(kY)) {
      // Must be read before this key's own values go onto the tracks, or the hop would find
      // itself.
      const int takeOff = std::max(tracks[kX].at(span.first).fromFrame, tracks[kY].at(span.first).fromFrame);
      values[kY] = valueAt(tracks[kY], takeOff);
      // Without a key at take-off the hop would stretch back to the last key that gave a y. If y
      // was set at frame 1 and x at 10, a hop landing at 20 gets a y key at 10 and so spans 10-20.
      // A key already there keeps its ease and arc.
      tracks[kY].set(takeOff, tracks[kY].at(takeOff).fromFrame == takeOff ? tracks[kY].at(takeOff).from
                                                                          : Track<double>::Key{values[kY]});
    }
    for (const auto& [property, value] : values) {
      // A flip tweened from 1 to -1 would squash the picture to no width on the way, so it cuts.
      const Ease ease = property == kFlip ? Ease::Cut : readEase(*key, Ease::Linear);
      tracks[property].hold(span.first, span.last, {value, ease, property == kY ? arc : 0});
    }
  }

  const Node* pivot = keys.keys.front().values->find("pivot");
  // One frame is enough when nothing changes. A steady shake still needs them all, since the
  // jitter differs by frame; if no track moves, its first value speaks for the whole span.
  const bool moves =
      std::ranges::any_of(tracks, &Track<double>::moves) || valueAt(tracks[kShake], keys.span.first) != 0;
  PerFrame<Placement> baked;
  for (int frame = keys.span.first; frame <= (moves ? keys.span.last : keys.span.first); ++frame) {
    const auto value = [&](Property property) { return valueAt(tracks[property], frame); };
    const auto narrow = [&](Property property) { return static_cast<float>(value(property)); };
    // A tint of 0.25 leaves 0.75 of the picture's own colours, to which the offsets are added.
    const float kept = 1 - narrow(kTint);
    baked.values.push_back({Point{value(kX), value(kY)} + jitter(frame, value(kShake)),
                            pivot ? pivot->point() : Point{},
                            value(kRotate),
                            value(kScaleX) * value(kFlip),
                            value(kScaleY),
                            value(kAlpha),
                            {{kept, kept, kept}, {narrow(kRed), narrow(kGreen), narrow(kBlue)}}});
  }
  return baked;
}

}  // namespace rt
