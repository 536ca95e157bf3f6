#pragma once

#include <string>

#include "game/user_interface/PopUp.h"

namespace vorlo {

/// An invitation with one button that opens a link. It comes and goes without a word to its scene.
class LinkPopUp : public PopUp {
 public:
  void _init() override;
  void _open() override;

 protected:
  LinkPopUp(Main& main, PopUpScene& scene, std::string_view className, std::string_view button,
            std::string link);

 private:
  void call_opened() override;
  bool reportsToScene() const override { return false; }

  rt::Clip& close_btn = part("_in.close_btn");
  rt::Clip& link_btn;
  std::string link_;
};

/// To befriend our account in the messenger.
class LineAtPop : public LinkPopUp {
 public:
  LineAtPop(Main& main, PopUpScene& scene);
};

/// To our stickers in the messenger's shop.
class LineStampPop : public LinkPopUp {
 public:
  LineStampPop(Main& main, PopUpScene& scene);
};

}  // namespace vorlo
