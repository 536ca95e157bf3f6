#pragma once

#include <deque>

#include "platform/screen/Layer.h"

namespace platform {

/// Keeps the runs of a frame's steps that have stood still, and are dear to paint, as finished pixels: the
/// first run as the back of the frame, and a few others to be laid over the steps that move beneath them.
class Layers {
 public:
  Layers(const rt::Rect& output, int stripHeight);

  /// Takes a frame's steps, each with the index of its match among the last frame's or -1, and brings the
  /// layers up to date.
  void follow(const Steps& steps, const std::vector<int>& matches, Workers& workers);
  /// That box of the frame, from the layers and the steps between them.
  void paint(const Steps& steps, PixelView frame, const rt::Rect& box) const;

 private:
  /// Steps from `begin` to `end`, painted from `layer` unless it is null.
  struct Part {
    std::size_t begin, end;
    const Layer* layer = nullptr;
  };
  struct Kept {
    Layer layer;
    int unusedFor = 0;
  };

  /// From the part `lowest` on, which hides the box unless it is the first.
  void paintFrom(std::size_t lowest, const Steps& steps, PixelView frame, const rt::Rect& box) const;
  /// The runs of still steps worth a layer.
  std::vector<Part> runsToKeep(const Steps& steps) const;
  /// The free layer that holds most of that run, or a new one.
  Kept& layerFor(const Steps& run, Layer::Kind kind, std::vector<Kept*>& free);

  rt::Rect output_;
  int stripHeight_;
  std::vector<int> stillFor_;
  std::vector<Part> parts_;
  std::deque<Kept> kept_;
};

}  // namespace platform
