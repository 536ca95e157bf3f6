/*
 * Runs a stage as a state machine that `play_loop` advances by one step per call: an intro, a wait
 * for the first move, the run, then a halt on a hit or a walk and closing sequence on a win. The
 * enemies' art is lifted out of the layout at construction, drawn while the intro plays and turned
 * into enemies in `gameTaiki`, which both the finished intro and a tap that skips it go through.
 * `ScoreRun` judges the run and calls back for points and grazes. The timed states share the
 * counter `stageCnt`, so each change of state has to leave it at zero.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/my_utils/MyFuncs.h"
#include "game/scenes/play/GameScene.h"
#include "game/stage30teki/ScoreEffects.h"
#include "game/stage30teki/ScoreRun.h"
#include "game/stage30teki/Teki.h"
#include "game/stage30teki/TekiDrawing.h"
#include "game/system/MyClickManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "game/vorlostage/VorloStage30.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/Parts.h"
#include "runtime/display/TextField.h"

namespace vorlo {

VorloStage30::VorloStage30(Main& main, GameScene& scene)
    : Clip("VorloStage30"),
      main(main),
      scene(scene),
      myClickManager(*main.myClickManager),
      soundMaster(*main.soundMaster),
      stageLeft(main.stdX),
      // The visible area's right edge, which `stdX + displayWidth` overshoots on the widest displays.
      stageRight(Main::stageWidth - main.stdX) {
  stop();
  for (rt::Clip* hidden :
       {&sh.part("atari_mark"), &sh_gameover, &sh_clear, &thankyou_logo, &shugou1_mc, &shugou2_mc,
        &shugou3_mc, &shugou4_mc, &score_board, &hiscore_board, &toHiscore_mc})
    hidden->hide();
  // The layout's own heights are kept before anything moves: the hero's is where his entrance
  // starts, the heart's is where it comes to rest in the ending.
  SH_START_POSY = sh.y();
  HEART_END_POSY = heart_mc.y();
  HEART_START_POSY = HEART_END_POSY + 200;
  heart_mc.setY(HEART_START_POSY);
  takeArt();
}

// The enemies' art is taken out of the holder, to be drawn over the intro, once for each kind.
void VorloStage30::takeArt() {
  rt::Clip& holder = part("teki_setting");
  std::map<std::string_view, std::size_t> kinds;
  std::vector<std::shared_ptr<rt::Clip>> arts;
  // A copy of the list, because the loop takes children out of the holder while it walks them.
  const rt::Container::Children placed = holder.children();
  for (const auto& child : placed) {
    rt::Clip* art = child->asClip();
    const TekiKind* kind = art ? TekiKind::find(art->data().name) : nullptr;
    if (!kind) continue;
    // Placements of kinds A, B, A get the art indexes 0, 1, 0 and leave two entries in `arts`:
    // `emplace` keeps the first index when the name is already there.
    const auto [found, isNew] = kinds.emplace(kind->name, arts.size());
    if (isNew) arts.push_back(std::static_pointer_cast<rt::Clip>(art->shared_from_this()));
    placed_.push_back({kind, found->second, art->position()});
    art->removeFromParent();
  }
  drawing_ = std::make_unique<TekiDrawing>(std::move(arts));
}

// Once the art is drawn, the enemies take their places, and the run its schedule.
void VorloStage30::makeEnemies() {
  // The drawing exists only until the enemies are made or the stage is removed, so a second call
  // adds nothing.
  if (!drawing_) return;
  // Finishes whatever the intro's steps have not drawn yet, which matters when a tap cuts the
  // intro short. The result is indexed like the list of arts, so `placed.art` fits both.
  const auto drawn = drawing_->finish();
  drawing_.reset();
  rt::Clip& holder = part("teki_setting");
  for (const Placed& placed : placed_) {
    enemies_.push_back(&holder.add<Teki>(*placed.kind, drawn[placed.art], placed.at));
  }
  run_.emplace(enemies_, stageTop, stageBottom);
}

void VorloStage30::_start() {
  myClickManager.addEventListener(tap_area, [this] { skipIntro(); });
  myClickManager.setDownMeido(tap_area, 0);
  main.setFps(STAGE_FPS());
}

// Built by code, the stage lists its own timeline.
void VorloStage30::listPictures(std::vector<rt::PictureUse>& uses, double scale) const {
  Container::listPictures(uses, scale);
  rt::listPictures(data(), uses, scale, "teki_setting");
}

rt::Rect VorloStage30::getDisplayArea() { return part("display_area").bounds(scene); }

// ---- The step ----

void VorloStage30::play_loop() {
  // A hit freezes the whole stage, effects included, from the next step on.
  if (gameoverFlg) return;
  // Once the curtain is open: what the screen expects before it has prepared the scene would be forgotten.
  if (drawing_ && stageStat != STAGE_STAT_INIT) drawing_->step();
  switch (stageStat) {
    case STAGE_STAT_INIT:
      if (scene.stageStartFlg()) stageStat = STAGE_STAT_HEART;
      break;
    case STAGE_STAT_HEART:
      if (!countTo(STAGE_CNT_HEART)) stageStat = STAGE_STAT_ENTER;
      break;
    case STAGE_STAT_ENTER: stepEnter(); break;
    case STAGE_STAT_DISPTEXT:
      if (!countTo(STAGE_CNT_DISPTEXT)) gameTaiki();
      break;
    case STAGE_STAT_GAME: stepRun(); break;
    case STAGE_STAT_GAMECLEAR: stepWalk(); break;
    case STAGE_STAT_END: stepEnding(); break;
    default: break;
  }
  // The pools are filled in `gameTaiki`, so there is nothing to move before that.
  if (!createEffectFlg) return;
  for (KiraEffect* effect : kiraEffectVector) effect->play_loop();
  for (PointEffect* effect : pointEffectVector) effect->play_loop();
  for (BonusEffect* effect : bonusEffectVector) effect->play_loop();
}

// Returns true for `count` calls, then resets the counter and returns false once. With 72 the
// state therefore changes on the 73rd step.
bool VorloStage30::countTo(int count) {
  if (stageCnt < count) {
    ++stageCnt;
    return true;
  }
  stageCnt = 0;
  return false;
}

// The hero comes up from below and the heart floats down to meet him.
void VorloStage30::stepEnter() {
  if (stageCnt < STAGE_CNT_ENTER) {
    ++stageCnt;
    // Both move by a 96th of their way per step. The heart's share is measured to the hero's
    // standing height, so they arrive together, and it stops when he does.
    if (sh.y() > SH_STD_POSY) {
      sh.moveBy(0, (SH_STD_POSY - SH_START_POSY) / STAGE_CNT_ENTER);
      heart_mc.moveBy(0, (SH_STD_POSY - HEART_START_POSY) / STAGE_CNT_ENTER);
    } else {
      sh.moveTo({SH_STD_POSX, SH_STD_POSY});
    }
    return;
  }
  stageCnt = 0;
  stageStat = STAGE_STAT_DISPTEXT;
  soundMaster.playBGM(SoundMaster::BGM_Main2);
  // Sets the exact spot, whatever rounding the 96 small moves have added up.
  sh.moveTo({SH_STD_POSX, SH_STD_POSY});
  sh.part("atari_mark").show();
  heart_mc.hide();
  stageText1_mc.gotoAndPlay(2);
  stageText2_mc.gotoAndPlay(2);
}

void VorloStage30::skipIntro() {
  // From the display of the text on, a tap is ignored, so the preparation can't run twice or throw
  // a running game back to the wait.
  if (stageStat != STAGE_STAT_INIT && stageStat != STAGE_STAT_HEART && stageStat != STAGE_STAT_ENTER) return;
  gameTaiki();
  myClickManager.removeEventListener(tap_area);
  tap_area.removeFromParent();
}

void VorloStage30::gameTaiki() {
  // The run has to exist before the state changes below, since the first move starts the game and
  // `stepRun` uses `run_` without asking whether it is set.
  makeEnemies();
  createEffects();
  soundMaster.playBGM(SoundMaster::BGM_Main2);
  heart_mc.hide();
  // A skipped intro never started these texts, so they are put straight on their last frame. For
  // the same reason the heart, the hero and his hit mark are set here again.
  for (rt::Clip* text : {&stageText1_mc, &stageText2_mc}) {
    text->gotoAndStop(text->totalFrames());
    text->show();
  }
  sh.moveTo({SH_STD_POSX, SH_STD_POSY});
  sh.part("atari_mark").show();
  stageCnt = 0;
  stageStat = STAGE_STAT_GAMETAIKI;
  scene.setAction1Ctrl();
}

void VorloStage30::createEffects() {
  if (createEffectFlg) return;
  kiraEffBD = rt::BitmapData::fromLibrary("IMG_KiraEffect");
  for (int i = 0; i < KIRA_EFFECT_NUM; ++i) kiraEffectVector.push_back(&add<KiraEffect>(kiraEffBD));
  for (int i = 0; i < 3; ++i) {
    rt::Clip& board = part("point" + std::to_string(i) + "_mc");
    // The text goes in before the board is measured, so the picture is cut to the size of the
    // finished label. Its origin is the board's middle, hence the halves.
    board.textField("_text").setText("+" + std::to_string(ScoreRun::POINT_ARRAY[i]));
    const double width = board.width(), height = board.height();
    pointBitmapArray.push_back(
        MyFuncs::movieClipToBitmapData(board, -width / 2, -height / 2, width, height, 1, true));
    board.removeFromParent();
  }
  for (int i = 0; i < POINT_EFFECT_NUM; ++i) {
    pointEffectVector.push_back(&add<PointEffect>());
    // Needs the point pictures made above. Their order is that of `POINT_ARRAY`, so one index
    // picks both the score and its picture.
    pointEffectVector.back()->_init(pointBitmapArray);
  }
  for (int i = 0; i < BONUS_EFFECT_NUM; ++i) bonusEffectVector.push_back(&add<BonusEffect>());
  createEffectFlg = true;
}

// ---- The run ----

// The pad keeps calling while a finger rests on it, after it has closed too, so only a run listens.
bool VorloStage30::steers() const {
  return stageStat == STAGE_STAT_GAMETAIKI || stageStat == STAGE_STAT_GAME;
}

void VorloStage30::ctrl_left() { steer(-SH_MOVE_SPEED, "FRAME_UP_LEFT"); }
void VorloStage30::ctrl_right() { steer(SH_MOVE_SPEED, "FRAME_UP_RIGHT"); }

void VorloStage30::steer(int dx, std::string_view frame) {
  if (!steers()) return;
  inputFlg = true;
  // Held between the edges of the visible area: at 2 pixels from the left edge, a step of 4 ends
  // on the edge itself.
  sh.setX(std::clamp(sh.x() + dx, stageLeft, stageRight));
  sh.gotoAndStop(frame);
  // The first move both shifts the hero and starts the run; there is no separate start button.
  if (stageStat == STAGE_STAT_GAMETAIKI) startGame();
}

void VorloStage30::startGame() {
  stageStat = STAGE_STAT_GAME;
  stageText1_mc.hide();
  stageText2_mc.hide();
}

void VorloStage30::stepRun() {
  const int x = static_cast<int>(sh.x());
  // The last field is the previous x minus the present one, so a move from 320 to 324 gives -4. On
  // the first step there is no previous x and it is 0.
  const ScoreRun::Hero hero{x, static_cast<int>(sh.y()), shPrePosX ? *shPrePosX - x : 0};
  const ScoreRun::Outcome outcome = run_->step(hero, *this);
  // Leaves at once, since the hero is hidden now and must not be posed again.
  if (outcome == ScoreRun::Outcome::Hit) return hit();
  if (outcome == ScoreRun::Outcome::Won) win();
  shPrePosX = x;
  // The pad sets `inputFlg` between steps. A step without a call from it straightens the hero up;
  // clearing the flag afterwards makes the next step ask anew.
  if (!inputFlg) sh.gotoAndStop("FRAME_UP");
  inputFlg = false;
}

void VorloStage30::hit() {
  sh.hide();
  sh_gameover.moveTo(sh.position());
  sh_gameover.show();
  sh_gameover.gotoAndPlay(2);
  soundMaster.playSE(SoundMaster::SE_Kick);
  scene.delCtrl();
  stageCnt = 0;
  stageStat = STAGE_STAT_GAMEOVER;
  gameover();
}

void VorloStage30::win() {
  // The zero tells `stepWalk` that its next call is the first one, where it picks the pose and the
  // fading speed.
  stageCnt = 0;
  stageStat = STAGE_STAT_GAMECLEAR;
  sh.part("atari_mark").hide();
  scene.delCtrl();
  scene.delScoreBoard();
  scene.closeHeader();
}

template <class Effect>
Effect* VorloStage30::freeOne(const std::vector<Effect*>& pool) {
  // The pools never grow. When all effects are busy the caller gets null and goes without the
  // picture.
  const auto found = std::ranges::find_if(pool, [](const Effect* effect) { return !effect->_isActive(); });
  return found == pool.end() ? nullptr : *found;
}

void VorloStage30::grazed(rt::Point at, int m) {
  // Three sparkles for one graze, each with its own sound. The counter moves before it is used, so
  // the first graze plays 2, 3, 4 and the next 5, 1, 2. With no sparkle free, the sound is dropped
  // too.
  for (int i = 0; i < 3; ++i) {
    KiraEffect* sparkle = freeOne(kiraEffectVector);
    if (!sparkle) return;
    sparkle->moveTo(at);
    sparkle->_set(m);
    kasuriSeCnt = kasuriSeCnt == KASURI_SE_CNT_MAX ? KASURI_SE_CNT_MIN : kasuriSeCnt + 1;
    soundMaster.playSE("SE_Kasuri" + std::to_string(kasuriSeCnt));
  }
}

void VorloStage30::bonus(const Teki& teki, double top, int points) {
  // The points count first, so a full pool costs the player only the picture.
  scene.addScore(points);
  if (BonusEffect* effect = freeOne(bonusEffectVector)) {
    effect->moveTo({teki.x(), top + 50});
    effect->_set(points);
  }
}

void VorloStage30::passed(const Teki& teki, double top, int pointIndex) {
  scene.addScore(ScoreRun::POINT_ARRAY[pointIndex]);
  if (PointEffect* effect = freeOne(pointEffectVector)) {
    effect->moveTo({teki.x(), top});
    effect->_set(pointIndex);
  }
}

// ---- The close ----

void VorloStage30::stepWalk() {
  const int dx = static_cast<int>(SH_END_POSX - sh.x());
  const int dy = static_cast<int>(SH_END_POSY - sh.y());
  const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
  // Closer than one stride counts as arrived. This also keeps a distance of 0 away from the
  // divisions below.
  if (d < SH_MOVE_SPEED) {
    stageStat = STAGE_STAT_END;
    sh.moveTo({SH_END_POSX, SH_END_POSY});
    sh.gotoAndStop("FRAME_UP");
    heart_mc.moveTo({SH_END_POSX, SH_END_POSY});
    stageCnt = 0;
    return;
  }
  const rt::Point v{static_cast<double>(dx) / d * SH_MOVE_SPEED, static_cast<double>(dy) / d * SH_MOVE_SPEED};
  if (stageCnt == 0) {
    heart_mc.part("_in").gotoAndStop(1);
    heart_mc.show();
    // He leans only when at least 1.6 of the 4 pixels go sideways. From 100 pixels right of the
    // goal and 200 below it, d is 223 and v.x about -1.79, so he leans left; from straight below
    // he stays upright.
    sh.gotoAndStop(v.x >= 1.6 ? "FRAME_UP_RIGHT" : v.x <= -1.6 ? "FRAME_UP_LEFT" : "FRAME_UP");
    // Spreads the fading over the walk: from 200 pixels away he loses 0.02 per step and is gone
    // after the 50 steps it takes.
    SH_DEL_ALPHA_DEF = static_cast<double>(SH_MOVE_SPEED) / d;
  }
  ++stageCnt;
  sh.moveBy(v.x, v.y);
  sh.setAlpha(sh.alpha() - SH_DEL_ALPHA_DEF);
  heart_mc.moveTo(sh.position());
}

void VorloStage30::stepEnding() {
  constexpr int fps = Main::DEFALT_FPS;
  // Counts from 0, as `stepWalk` left it. The marks below are compared for equality, so each comes
  // up on a single step.
  const int c = stageCnt++;
  const bool record = scene.hiscoreFlg();
  if (c < fps) {
    if (c == 0) heart_mc.part("_in").gotoAndPlay(2);
    heart_mc.moveBy(0, (HEART_END_POSY - SH_END_POSY) / fps);
  }
  if (c == fps) {
    heart_mc.part("_in").gotoAndStop(1);
    heart_mc.setY(HEART_END_POSY);
    sh.hide();
    sh_clear.show();
    sh_clear.gotoAndPlay(2);
  }
  // Multiplied first and halved after, which gives four and a half times `fps`; at 30 that is step
  // 135. Written as `fps * (9 / 2)` it would be only 120.
  if (c == fps * 9 / 2) playFromTwo(shugou1_mc);
  if (c == fps * 5) playFromTwo(shugou2_mc);
  if (c == fps * 11 / 2) {
    playFromTwo(shugou3_mc);
    playFromTwo(shugou4_mc);
  }
  if (c == fps * 13 / 2) sh_clear.gotoAndStop(sh_clear.totalFrames());
  if (c == fps * 8) thankyou_logo.show();
  if (c == fps * 9) showBoards(record);
  // Without a record the stage ends here. With one, the score board gives way to the new high
  // score, the old one goes half a beat of `fps` later, and the end comes at eleven times `fps`.
  if (c == fps * 19 / 2) {
    if (!record) return gameclear();
    score_board.hide();
    toHiscore_mc.textField("_in._text").setText("HISCORE:" + std::to_string(scene.score()));
    toHiscore_mc.gotoAndPlay(2);
  }
  if (c == fps * 10 && record) hiscore_board.hide();
  if (c == fps * 11 && record) gameclear();
}

void VorloStage30::playFromTwo(rt::Clip& clip) {
  clip.show();
  clip.gotoAndPlay(2);
}

void VorloStage30::showBoards(bool record) {
  rt::TextField& score = score_board.textField("_text");
  score.setText("SCORE:" + std::to_string(scene.score()));
  if (record) score.setColor(RECORD_COLOR);
  score_board.show();
  // The high score as it stood before this run, so a record can be compared with what it beat.
  hiscore_board.textField("_text").setText("HISCORE:" + std::to_string(scene.preHiscore()));
  hiscore_board.show();
}

// ---- Ends ----

void VorloStage30::gameover() {
  // Set before the event goes out, so that a listener finds the stage already stopped.
  gameoverFlg = true;
  ended.emit(StageEvent::EVENT_GAMEOVER);
}

void VorloStage30::gameclear() {
  // Unlike a game over this doesn't stop `play_loop`. The counter has passed the last mark that
  // applies, so the event isn't sent again.
  clearFlg = true;
  ended.emit(StageEvent::EVENT_CLEAR);
}

void VorloStage30::_remove() {
  // The stage may be removed during the intro, when the art is still being drawn and the list of
  // enemies is empty.
  drawing_.reset();
  for (Teki* teki : enemies_) teki->_remove();
  pointBitmapArray.clear();
  kiraEffBD = {};
  myClickManager.removeEventListenerAll(*this);
}

namespace {
// Enters the stage under its number during static initialisation, with no call from elsewhere.
const auto registered = StageRegistry::add<VorloStage30>(30);
}  // namespace

}  // namespace vorlo
