#pragma once

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace sheet {

/// Snapshots of display objects, laid out in rows with a caption under each.
class ContactSheet {
 public:
  /// Takes what the object shows now.
  void add(const rt::DisplayObject& object, std::string caption);
  /// The same, cut to `view` of its own coordinates.
  void add(const rt::DisplayObject& object, std::string caption, const rt::Rect& view);
  /// Gives every snapshot the view that holds them all, so that movement between them shows.
  void shareView();
  /// Snapshots are at most `cell` pixels wide and high, and never magnified beyond `mostZoom`.
  void save(const std::string& path, double cell, double mostZoom = 1) const;

 private:
  struct Snapshot {
    rt::DrawList commands;
    rt::Rect view;
    std::string caption;
  };

  std::vector<Snapshot> snapshots_;
};

/// Saves what the object shows inside `view`, at full size and with nothing round it.
void savePicture(const rt::DisplayObject& object, const rt::Rect& view, const std::string& path);

}  // namespace sheet
