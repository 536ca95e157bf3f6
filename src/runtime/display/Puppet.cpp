/*
 * Poses a character on its bones and draws its pieces, with held props in between. `advance` and
 * `follow` only move the clocks or change the frame, and clear `outfit_`; the next reader makes
 * `settle` work out joints, bones and outfit again. `joints_` and `bones_` are therefore valid
 * only while `outfit_` is set, and whatever reads them must settle first.
 */
#include "runtime/display/Puppet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace rt {
namespace {

constexpr int kBreathFrames = 56;
constexpr int kBlinkEvery = 83, kBlinkFrames = 3;

/// Gives each character its own moment to breathe and to blink.
int startingAge(const Rig& rig) {
  // The remainder keeps the age within 0 to 62, at least 18 frames short of the first blink at 80.
  // A rig named "ab" goes from 97 % 63 = 34 to (34 * 31 + 98) % 63 = 18.
  const auto mix = [](int sum, unsigned char letter) { return (sum * 31 + letter) % (kBlinkEvery - 20); };
  return std::accumulate(rig.name.begin(), rig.name.end(), 0, mix);
}

void breathe(Joints& joints, const Joints& breath, int age) {
  // Runs from 0 at age 0 to 1 at age 28 and back to 0 at 56. Offsets are multiplied by it, while
  // factors move away from 1: a breath of 1.1 at age 14, where the depth is 0.5, scales by 1.05.
  const double depth = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * age / kBreathFrames);
  for (std::size_t i = 0; i < joints.size(); ++i) {
    for (const auto added : {&Joint::turn, &Joint::x, &Joint::y})
      joints[i].*added += breath[i].*added * depth;
    for (const auto scaled : {&Joint::sx, &Joint::sy, &Joint::stretch}) {
      joints[i].*scaled *= 1 + (breath[i].*scaled - 1) * depth;
    }
  }
}

}  // namespace

Puppet::Puppet(const Performance& performance)
    : performance_(performance), frame_(&performance.frames[0]), age_(startingAge(*performance.rig)) {
  hasMotion_ = true;  // it breathes and blinks
}

void Puppet::advance() {
  // On a frozen frame the cycle, breath and blink all stand still, so the bones worked out before
  // remain good.
  if (frame_->frozen) return;
  ++clock_;
  ++age_;
  outfit_ = nullptr;
}

void Puppet::follow(const PartData& part, int frame) {
  // Frames count from the part's first one: timeline frame 12 of a part that begins at 10 reads
  // `frames[2]`.
  const Performance::Frame* next = &performance_.frames[frame - part.first];
  if (next == frame_) return;
  // A cycle that goes on keeps its own time, so that it does not hiccup when the timeline loops.
  if (next->from != frame_->from) {
    clock_ = next->fromClock;
    markMoved();
  }
  frame_ = next;
  // Needed even when the motion is the same, as the new frame may differ in its blend or costume.
  outfit_ = nullptr;
}

void Puppet::settle() const {
  if (outfit_) return;
  const Motion* motion = frame_->from.get();
  std::size_t pose = motion->sample(clock_, joints_);
  if (frame_->blend != 0) {
    Joints target;
    const std::size_t targetPose = frame_->to->sample(frame_->toClock, target);
    blendInto(joints_, target, frame_->blend, frame_->turns);
    // Joints can be mixed, but the view and the outfit must come from one pose, so the nearer
    // motion supplies both.
    if (frame_->nearerTo()) {
      motion = frame_->to.get();
      pose = targetPose;
    }
  }
  // Comes after the blend, so that the breath is not blended away, and before `solve`, which turns
  // the joints into bones. It runs on `age_`, so a new cycle that resets `clock_` does not
  // interrupt it.
  breathe(joints_, performance_.rig->breath, age_);
  performance_.rig->solve(joints_, motion->poses[pose].view, bones_);
  outfit_ = &(*frame_->costume)[pose];
}

const std::vector<Performance::Piece>& Puppet::pieces() const {
  settle();
  // True at ages 80, 81 and 82 of every 83. Without the first two tests, a puppet stopped at such
  // an age would keep its blinking pieces.
  const bool blinking = isPlaying() && !frame_->frozen && age_ % kBlinkEvery >= kBlinkEvery - kBlinkFrames;
  return blinking ? *outfit_->blinking : *outfit_->awake;
}

const Matrix& Puppet::boneMatrix(int bone) const {
  settle();
  return bones_[bone].matrix;
}

// Does not settle by itself: callers fetch `pieces()` first, which brings `bones_` up to date.
Matrix Puppet::matrixOf(const Performance::Piece& piece) const {
  const Rig::Frame& bone = bones_[piece.bone];
  return bone.matrix * Matrix::scaling(piece.flip ? -1 : 1, bone.stretch);
}

void Puppet::hold(DisplayObject& prop, int bone, bool over) {
  // Drops props that are gone and any earlier hold on this one, so holding it again moves it
  // instead of drawing it twice.
  std::erase_if(held_, [&](const Held& held) { return !held.prop || held.prop.get() == &prop; });
  held_.push_back({&prop, bone, over});
  prop.heldByCarrier_ = true;
}

Rect Puppet::boundsUnder(const Matrix& matrix) const {
  Rect box;
  for (const auto& piece : pieces()) {
    if (piece.picture) box = box.united((matrix * matrixOf(piece)).map(piece.picture->bounds()));
  }
  return box;
}

bool Puppet::covers(Point point) const {
  return std::ranges::any_of(pieces(), [&](const auto& piece) {
    const Matrix matrix = matrixOf(piece);
    // The order of the tests matters: a piece squashed flat has no inverse to map the point with.
    return piece.picture && matrix.invertible() && piece.picture->covers(matrix.inverted().map(point));
  });
}

void Puppet::recordContent(DrawRecorder& out, const Paint& paint) const {
  // Its fields as a clip are noted by the walks over clips.
  out.noteRead(reinterpret_cast<const char*>(this) + sizeof(Clip), sizeof(Puppet) - sizeof(Clip));
  const auto& shown = pieces();
  out.noteRead(shown);
  out.noteRead(bones_);
  out.noteRead(held_);
  // Each prop goes before the piece at its place. As they ride on bones, they are placed in the parent.
  std::vector<std::pair<std::size_t, const DisplayObject*>> props;
  for (const Held& held : held_) {
    if (!held.prop) continue;
    const auto on = [&](const auto& piece) { return piece.bone == held.bone; };
    const auto first = std::ranges::find_if(shown, on);
    // `base()` of the reverse search lies one past the last match. With pieces on bones 3, 5, 5, 7
    // and a prop on 5, beneath gives index 1 and over gives 3.
    const auto last = std::ranges::find_if(shown.rbegin(), shown.rend(), on).base();
    props.emplace_back((held.over ? last : first) - shown.begin(), held.prop.get());
  }
  // Stable, so props at the same place keep the order in which they were held.
  std::ranges::stable_sort(props, {}, &std::pair<std::size_t, const DisplayObject*>::first);
  // `paint.matrix` starts from the puppet's coordinates; the inverse of its own matrix takes that
  // step back out, while colour and alpha stay the puppet's.
  const Paint parent =
      props.empty() ? paint : Paint{paint.matrix * matrix().inverted(), paint.color, paint.alpha};
  auto prop = props.begin();
  // Goes one past the last piece, for props that lie over everything.
  for (std::size_t index = 0; index <= shown.size(); ++index) {
    for (; prop != props.end() && prop->first == index; ++prop) prop->second->record(out, parent);
    if (index == shown.size()) break;
    const auto& piece = shown[index];
    const Matrix matrix = paint.matrix * matrixOf(piece);
    if (piece.picture && matrix.invertible()) out.picture(piece.picture, {matrix, paint.color, paint.alpha});
  }
}

}  // namespace rt
