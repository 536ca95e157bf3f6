#pragma once

#include <optional>
#include <vector>

#include "game/user_interface/Pager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {

class CollectionHintPop;
class CollectionPop;

/// The records book: every card, won or not, twelve to a page. It lies over the waiting title.
class DataScene : public PopUpScene {
 public:
  explicit DataScene(Main& main);

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _taiki() override;
  void _fukki() override;
  void _chudan() override;
  void _active() override;

 private:
  void addPage(int firstCardNo);
  void fillSlot(Clip& slot, int cardNo);
  bool lacksPictures(int pageIndex) const;
  /// Those of the page's own cards that it still lacks.
  void takePictures(int pageIndex);
  /// Of the page shown or one beside it. False when they have all they need.
  bool takeAPicture();
  void takePicture(int pageIndex);
  void addPopUps();
  void _icon(int cardNo);
  void turnPage(Pager::Muki muki);
  /// And gives the new page its pictures, if spare time has not.
  void turnTo(Pager::Muki muki);
  /// Has the book turn by itself to that card's page.
  void chackChangePage(int cardNo);
  void turnTowardsTarget();
  void toPrevScene();

  Pager pager_;
  std::vector<Clip*> slots_;               ///< by card number
  std::vector<std::vector<int>> untaken_;  ///< by page, the owned cards whose pictures are not taken yet
  rt::Subscription takingPictures_;
  CollectionPop* collectionPop = nullptr;
  CollectionHintPop* collectionHintPop = nullptr;
  PopUp* lineAtPop = nullptr;
  rt::Subscription followBrowser_;
  std::optional<int> autoPageChangeNo;  ///< set while the book turns by itself
  int dispStartCnt = 0;
};

}  // namespace vorlo
