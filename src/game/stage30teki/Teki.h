#pragma once

#include <memory>
#include <vector>

#include "game/stage30teki/TekiKind.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace vorlo {

/// The frames of one kind's art, each drawn once into a picture that every enemy of the kind shows.
struct TekiArt {
  std::vector<rt::BitmapData> pictures;
  /// The art's box on each frame, in its own coordinates.
  std::vector<rt::Rect> bounds;

  /// Draws every frame of that clip, which is left on its last.
  static std::shared_ptr<const TekiArt> draw(rt::Clip& art);
  /// The box of that frame of the art as it shows, and a picture of it, not yet cut to its ink.
  static rt::Rect roughBounds(rt::Clip& art, int frame);
  static rt::BitmapData capture(const rt::Clip& art, const rt::Rect& box);
  /// Cut to the ink of the rough picture of the art in `bounds`; the art is on that frame.
  void add(const rt::Clip& art, const rt::Rect& bounds, const rt::BitmapData& rough);
};

/// One falling enemy of the final stage: hidden until the run lets it in, then a picture that falls, drifts
/// and turns to its next frame by the rules of its kind. Its picture is also what the hero is tested against.
class Teki : public rt::Clip {
 public:
  static constexpr int STAT_DEACTIVE = 0;
  static constexpr int STAT_ACTIVE = 1;
  /// Stands for an argument of `_set` not given.
  static constexpr int AT_EDITOR = -10000;

  /// Stands where its art was placed.
  Teki(const TekiKind& kind, std::shared_ptr<const TekiArt> art, rt::Point placed);

  void _set(int x = AT_EDITOR, int y = AT_EDITOR);
  void _del();
  /// One own step, after the run has moved it down.
  void play_loop();
  bool _isActive() const { return stat == STAT_ACTIVE; }
  void toNextFrame(bool loop = false);
  /// Lets go of the pictures.
  void _remove();

  const rt::BitmapData& getCurrentBitmapdata() const;
  rt::Point getBitmapPoint() const { return bitmapPoint; }
  /// Its picture's box in its parent's coordinates.
  rt::Rect pictureBox() const;
  /// Its art's box on the first frame, as placed: what decides when it enters.
  rt::Rect placedBounds() const;
  /// The bottom of that box in its own coordinates.
  double artBottom() const { return art_->bounds.front().bottom(); }

  const TekiKind& kind;
  const TekiArt& art() const { return *art_; }
  int cnt() const { return cnt_; }
  int currentBdNo() const { return currentBdNo_; }
  int stdPosX() const { return stdPosX_; }
  int stdPosY() const { return stdPosY_; }

  /// All its pictures, so that they are ready before it first shows.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override;

 private:
  bool picturesTurn() const;
  void drift();
  void showPicture();

  std::shared_ptr<const TekiArt> art_;
  int stat = STAT_DEACTIVE;
  int stdPosX_, stdPosY_;
  int cnt_ = 0;
  int currentBdNo_ = 1;
  rt::Bitmap& bitmap;
  rt::Point bitmapPoint;
};

}  // namespace vorlo
