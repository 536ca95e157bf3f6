#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;
class TitleScene;

/// The buttons above the stage select: sound, the records book and redeem codes.
class TitleHeader : public rt::Clip {
 public:
  explicit TitleHeader(const rt::ClipData& data) : Clip(data) {}

  void _init(Main& main, TitleScene& scene);
  void _reload(Main& main);
  /// Shows the balloon that points at the records button, if the book has never been opened.
  void showGuide() { data_fkds.setVisible(show_data_fkds); }

 private:
  Clip& data_btn = part("data_btn");
  Clip& data_fkds = part("data_fkds");
  Clip& active_btn = part("active_btn");
  bool show_data_fkds = false;
};

}  // namespace vorlo
