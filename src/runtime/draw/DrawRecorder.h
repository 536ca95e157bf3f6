#pragma once

#include "runtime/core/ReadAhead.h"
#include "runtime/draw/Picture.h"

namespace rt {

/// Writes a draw list over the one that it held, and cuts off what is left of that at the end. A command that
/// shows the same picture as the one it replaces, as most do from frame to frame, leaves the picture's
/// reference count alone: the counts lie all over the heap, and a frame begins with the caches cold.
class DrawRecorder {
 public:
  /// Starts at `from`; what came before stays. What the walk reads is noted in `readAhead`, if any.
  explicit DrawRecorder(DrawList& list, std::size_t from = 0, ReadAhead* readAhead = nullptr)
      : list_(list), size_(from), readAhead_(readAhead) {}
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;
  ~DrawRecorder() { list_.resize(size_); }

  void picture(const PicturePtr& picture, const Paint& paint) {
    put(DrawCommand::Kind::Picture, picture, paint);
  }
  /// One of the marks around a masked stretch.
  void mark(DrawCommand::Kind kind) { put(kind, nullptr, {}); }

  void noteRead(const void* at, std::size_t bytes) {
    if (readAhead_) readAhead_->note(at, bytes);
  }
  template <class Item>
  void noteRead(const std::vector<Item>& items) {
    if (readAhead_) readAhead_->noteItems(items);
  }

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
  ReadAhead* readAhead_;
};

}  // namespace rt
