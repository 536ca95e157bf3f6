/*
 * Declares the stage's states, timings and the parts it moves, along with the little that others
 * may read of a run. The scene drives it through the `IFVorloStage` overrides: `_start` once,
 * `play_loop` for each step, `ctrl_left` and `ctrl_right` from the pad, `_remove` at the end.
 * Being a `ScoreRun::Listener` is private, so the callbacks reach it only through the run to which
 * it passes itself. Enemies, run and effects don't exist until the intro is over, and accessors
 * show them as empty or null till then.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/stage30teki/ScoreRun.h"
#include "game/vorlostage/IFVorloStage.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class BonusEffect;
class GameScene;
class KiraEffect;
class Main;
class MyClickManager;
class PointEffect;
class SoundMaster;
class Teki;
class TekiDrawing;
struct TekiKind;

/// 天上什么都在掉: the last stage, a run past everything that falls from the sky, for a high score. One touch
/// ends it. The rules of the run are `ScoreRun`'s; this is the intro, the hero, the effects and the close.
class VorloStage30 final : public rt::Clip, public IFVorloStage, private ScoreRun::Listener {
 public:
  static constexpr int kStageFps = 30;
  // The numbers are not the order of play: `STAGE_STAT_DISPTEXT`, 8, comes between
  // `STAGE_STAT_ENTER`, 2, and `STAGE_STAT_GAMETAIKI`, 3. Compare states for equality, not with
  // less or greater.
  enum StageStat {
    STAGE_STAT_INIT = 0,
    STAGE_STAT_HEART = 1,
    STAGE_STAT_ENTER = 2,
    STAGE_STAT_GAMETAIKI = 3,
    STAGE_STAT_GAME = 4,
    STAGE_STAT_GAMEOVER = 5,
    STAGE_STAT_GAMECLEAR = 6,
    STAGE_STAT_END = 7,
    STAGE_STAT_DISPTEXT = 8,
  };
  // Counted in steps: at 30 a second, 72, 96 and 48 last 2.4, 3.2 and 1.6 seconds.
  static constexpr int STAGE_CNT_HEART = 72, STAGE_CNT_ENTER = 96, STAGE_CNT_DISPTEXT = 48;
  // The speed is in pixels, for one call of the pad during the run and for one step of the closing
  // walk.
  static constexpr int SH_STD_POSX = 320, SH_STD_POSY = 700, SH_MOVE_SPEED = 4;
  static constexpr int SH_END_POSX = 320, SH_END_POSY = 500;
  // Upper limits of what can be seen at once. A graze takes three sparkles, so 30 are enough for
  // ten grazes.
  static constexpr int KIRA_EFFECT_NUM = 30, POINT_EFFECT_NUM = 10, BONUS_EFFECT_NUM = 10;
  static constexpr int KASURI_SE_CNT_MIN = 1, KASURI_SE_CNT_MAX = 5;
  static constexpr rt::Rgb RECORD_COLOR = 0xff6666;

  VorloStage30(Main& main, GameScene& scene);

  rt::Clip& clip() override { return *this; }
  void _start() override;
  void play_loop() override;
  void _remove() override;
  rt::Rect getDisplayArea() override;
  bool useItem(int, int, int) override { return false; }
  void ctrl_left() override;
  void ctrl_right() override;
  int STAGE_FPS() const override { return kStageFps; }
  Promises promises() const override { return {}; }
  /// Not the layout's art, which is drawn once into the enemies' pictures.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override;

  StageStat stat() const { return stageStat; }
  /// Null until the wait for the first move.
  ScoreRun* run() { return run_ ? &*run_ : nullptr; }
  // Empty until the intro has ended or been skipped.
  const std::vector<Teki*>& enemies() const { return enemies_; }
  double fieldLeft() const { return stageLeft; }
  double fieldRight() const { return stageRight; }

 private:
  void takeArt();
  void makeEnemies();
  bool countTo(int count);
  void stepEnter();
  void skipIntro();
  void gameTaiki();
  void createEffects();
  bool steers() const;
  void steer(int dx, std::string_view frame);
  void startGame();
  void stepRun();
  void hit();
  void win();
  void stepWalk();
  void stepEnding();
  void showBoards(bool record);
  static void playFromTwo(rt::Clip& clip);
  void gameover();
  void gameclear();

  template <class Effect>
  static Effect* freeOne(const std::vector<Effect*>& pool);
  void grazed(rt::Point at, int m) override;
  void bonus(const Teki& teki, double top, int points) override;
  void passed(const Teki& teki, double top, int pointIndex) override;

  Main& main;
  GameScene& scene;
  MyClickManager& myClickManager;
  SoundMaster& soundMaster;

  // These references are looked up in the `Clip` base, which is built before any member, so they
  // are ready when the constructor's body hides some of the parts.
  rt::Clip& sh = part("sh");
  rt::Clip& sh_gameover = part("sh_gameover");
  rt::Clip& sh_clear = part("sh_clear");
  rt::Clip& heart_mc = part("heart_mc");
  rt::Clip& stageText1_mc = part("stageText1_mc");
  rt::Clip& stageText2_mc = part("stageText2_mc");
  rt::Clip& tap_area = part("tap_area");
  rt::Clip& shugou1_mc = part("shugou1_mc");
  rt::Clip& shugou2_mc = part("shugou2_mc");
  rt::Clip& shugou3_mc = part("shugou3_mc");
  rt::Clip& shugou4_mc = part("shugou4_mc");
  rt::Clip& thankyou_logo = part("thankyou_logo");
  rt::Clip& score_board = part("score_board");
  rt::Clip& hiscore_board = part("hiscore_board");
  rt::Clip& toHiscore_mc = part("toHiscore_mc");

  // The heights handed to the run as its upper and lower limits: -100 and 1060.
  const double stageTop = -100, stageBottom = 1160 - 100;
  const double stageLeft, stageRight;
  double SH_START_POSY = 0, HEART_END_POSY = 0, HEART_START_POSY = 0;
  // How much opacity the hero loses per step of the closing walk, worked out on its first step
  // from the distance.
  double SH_DEL_ALPHA_DEF = 0;

  StageStat stageStat = STAGE_STAT_INIT;
  // Steps spent in the present state; shared by the intro, the walk and the ending.
  int stageCnt = 0;
  // Whether the pad has called since the last step of the run.
  bool inputFlg = false;
  // The hero's x at the last step of the run, empty before the first.
  std::optional<int> shPrePosX;
  /// An enemy as the layout placed it, and the index of its kind's art.
  struct Placed {
    const TekiKind* kind;
    std::size_t art;
    rt::Point at;
  };
  std::vector<Placed> placed_;
  // Set from construction until the enemies are made; its absence marks that work as done.
  std::unique_ptr<TekiDrawing> drawing_;
  // Not owned: the enemies are children of the layout's "teki_setting" part.
  std::vector<Teki*> enemies_;
  std::optional<ScoreRun> run_;

  rt::BitmapData kiraEffBD;
  std::vector<rt::BitmapData> pointBitmapArray;
  // Fixed pools of children of this clip, filled once and reused; the pointers don't own them.
  std::vector<KiraEffect*> kiraEffectVector;
  std::vector<PointEffect*> pointEffectVector;
  std::vector<BonusEffect*> bonusEffectVector;
  bool createEffectFlg = false;
  int kasuriSeCnt = KASURI_SE_CNT_MIN;
  bool clearFlg = false;
  bool gameoverFlg = false;
};

}  // namespace vorlo
