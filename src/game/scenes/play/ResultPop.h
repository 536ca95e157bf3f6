#pragma once

#include <initializer_list>
#include <string>

#include "game/user_interface/PopUp.h"

namespace vorlo {

class GameScene;

/// What the clear and game-over popups share: a logo, then the ways on and the new cards. Nothing closes one;
/// it goes with the scene.
class ResultPop : public PopUp {
 public:
  void _init() override;
  void _remove() override;
  void _open() override;
  void _close() override;
  void play_loop() override;
  void call_toHaimen() override;
  void toSaizenmen() override;

 protected:
  using PartNames = std::initializer_list<std::string_view>;

  /// `outcome` is what analytics calls this ending.
  ResultPop(Main& main, GameScene& scene, std::string_view className, std::string outcome);

  void call_opened() override;
  /// The logo has landed, and the buttons appear.
  virtual void call_logoDispEnd();
  /// There will be no advert: moves the parts above and below its place into the gap.
  virtual void closeAdvertGap() = 0;
  void moveIntoGap(PartNames above, PartNames below);

  bool showsNewCards() const;
  /// Empty when the stage has none.
  std::string shortVideoLink() const;
  bool offersShortVideo() const;
  /// A button that clicks, and acts only while the popup is fully open.
  void addClickButton(std::string_view name, std::function<void()> action);

  GameScene& game;

 private:
  void showNewCards();
  void startAdvert();
  void stopAdvert();

  std::string outcome_;
  rt::Clip& title_logo = part("title_logo");
  rt::Clip& collection_btn = part("collection_btn");
  rt::Clip& waku = part("waku");
  /// The compact layout, without the advert.
  bool sinsaModeFlg = false;
};

}  // namespace vorlo
