#pragma once

#include "runtime/assets/Performance.h"
#include "runtime/display/Clip.h"

namespace rt {

/// A character made of pieces on bones. Its parent's timeline poses it; its own frames, which a stop
/// holds like any clip's, run its cycle, its breath and its blink.
class Puppet : public Clip {
 public:
  explicit Puppet(const Performance& performance);

  const Rig& rig() const { return *performance_.rig; }
  /// From a bone's coordinates to the puppet's.
  const Matrix& boneMatrix(int bone) const;
  /// Draws a sibling that rides on one of its bones among its own pieces, just beneath or over those of
  /// `bone`, and in its colour and alpha. The sibling's parent then leaves it out.
  void hold(DisplayObject& prop, int bone, bool over);

  Rect boundsUnder(const Matrix& matrix) const override;
  bool covers(Point point) const override;
  void recordContent(DrawRecorder& out, const Paint& paint) const override;

 protected:
  Hit hitContent(Point point) override { return hitIf(covers(point)); }
  void advance() override;
  void follow(const PartData& part, int frame) override;

 private:
  /// Works out the bones and the pieces, only when somebody asks: most puppets of a stage are hidden.
  void settle() const;
  const std::vector<Performance::Piece>& pieces() const;
  Matrix matrixOf(const Performance::Piece& piece) const;

  struct Held {
    Handle<DisplayObject> prop;
    int bone;
    bool over;
  };

  const Performance& performance_;
  const Performance::Frame* frame_;
  int clock_ = 0;  ///< of the cycle
  int age_;
  mutable const Performance::Outfit* outfit_ = nullptr;  ///< null while the bones are out of date
  mutable Joints joints_;
  mutable std::vector<Rig::Frame> bones_;
  std::vector<Held> held_;
};

}  // namespace rt
