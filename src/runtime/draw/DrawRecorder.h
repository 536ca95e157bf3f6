#pragma once

#include "runtime/draw/Picture.h"

namespace rt {

/// Writes a draw list over the one that it held, and cuts off what is left of that at the end. A command that
/// shows the same picture as the one it replaces, as most do from frame to frame, leaves the picture's
/// reference count alone: the counts lie all over the heap, and a frame begins with the caches cold.
class DrawRecorder {
 public:
  /// Starts at `from`; what came before stays.
  explicit DrawRecorder(DrawList& list, std::size_t from = 0) : list_(list), size_(from) {}
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;
  ~DrawRecorder() { list_.resize(size_); }

  void picture(const PicturePtr& picture, const Paint& paint) {
    put(DrawCommand::Kind::Picture, picture, paint);
  }
  /// One of the marks around a masked stretch.
  void mark(DrawCommand::Kind kind) { put(kind, nullptr, {}); }

 private:
  void put(DrawCommand::Kind kind, const PicturePtr& picture, const Paint& paint) {
    if (size_ == list_.size()) {
      list_.push_back({kind, picture, paint});
    } else {
      DrawCommand& command = list_[size_];
      command.kind = kind;
      command.picture = picture;
      command.paint = paint;
    }
    ++size_;
  }

  DrawList& list_;
  std::size_t size_;
};

}  // namespace rt
