#pragma once

#include <string>
#include <vector>

#include "runtime/assets/AssetError.h"

namespace rt {

/// An SVG file, cut into the drawings that its top-level groups hold.
class DrawingSheet {
 public:
  struct Drawing {
    std::string name;
    int line = 0;
    std::string markup;  ///< its group, without the place on the sheet
  };

  /// Throws AssetError for tags that do not pair up, and for what drawings may not use.
  DrawingSheet(std::string_view svg, std::string file);

  const std::vector<Drawing>& drawings() const { return drawings_; }
  /// A document that holds that drawing alone. Throws AssetError when it refers to what is not there.
  std::string document(std::string_view name) const;

 private:
  std::string file_;
  std::string root_;
  std::string styles_;
  std::string definitions_;
  std::vector<Drawing> drawings_;
};

}  // namespace rt
