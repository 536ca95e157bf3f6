#pragma once

#include <functional>
#include <vector>

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;

/// A screen of pages that slide sideways, as the stage select and the records book are. It drives its scene's
/// `header_mc`, `pageNo_mc`, `next_btn` and `prev_btn`, which wait off the screen until they glide in.
class Pager {
 public:
  enum Muki { MUKI_PREV = -1, MUKI_NEXT = 1 };

  /// Pages rest where the scene's `panel_dummy` stands. `stdY` is the top of the screen for the page plate
  /// and its buttons, which move down by half as much as that lies above the stage.
  Pager(const Main& main, rt::Clip& scene, int slideFrames, int stdY);

  /// Takes a child of the scene as the next page, and puts it behind the header and the buttons.
  void addPage(rt::Clip& page);
  /// Shows the plate and the buttons, and readies that page to glide in from the right.
  void open(int pageIndex);
  /// One frame of the gliding in. True once everything has arrived.
  bool stepOpening();
  bool headerOpened() const { return header_.arrived; }

  int pageIndex() const { return selectPageIndex; }
  /// There is a page that way, and the present one is at rest.
  bool canTurn(Muki muki) const;
  /// Starts the slide to the neighbouring page, even in the middle of another, and has the pictures that may
  /// show now listed anew.
  void turn(Muki muki);
  /// One frame of a slide. True on the frame that ends it.
  bool stepSlide();

 private:
  struct Glide {
    rt::DisplayObject* part = nullptr;
    rt::Point home;
    bool arrived = false;

    void step();
  };

  Glide park(const char* name, double homeDown, rt::Point away);
  bool hasPage(int index) const { return index >= 0 && index < std::ssize(panelArr); }
  void placePage(int index, int pagesFromHome);
  void _reload();

  const int MOVE_CNT_MAX;
  const int PANEL_KANKAKU;
  rt::Clip& scene_;
  int pageDepth_ = 0;
  std::vector<rt::Clip*> panelArr;
  Glide header_, plate_, next_, prev_, page_;
  int selectPageIndex = 0;
  int moveCnt = MOVE_CNT_MAX + 1;
  Muki moveMukiFlg = MUKI_NEXT;
};

/// For a page's `listPictures`: only the page shown and those beside it may show soon. A page further away
/// lists nothing, so it holds no sprites until a turn lists it anew; one beside the shown page may wait, and
/// is painted behind the frames.
void listIfNear(int pagesAway, std::vector<rt::PictureUse>& uses, const std::function<void()>& listAll);

}  // namespace vorlo
