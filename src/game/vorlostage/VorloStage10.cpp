#include <array>
#include <string_view>

#include "game/Main.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The turtle rescue. Bullies torment a turtle on the beach while the hero fishes on the quay. Going over to
/// help gets him bullied too, unless he brings a catch big enough to scare them off, and that takes a chain
/// of baits that begins with the small fish the turtle coughs up.
class VorloStage10 final : public PuzzleStage {
 public:
  VorloStage10(Main& main, GameScene& scene)
      : PuzzleStage(
            main, scene, 10,
            {.gameOver = {{0}, {1}, {0, 2}, {0, 3}, {0, 4}, {5}}, .clear = {{6, 7}}, .lockScrolling = true}) {
    initItem("WAKAME");
    initItem("KOZAKANA");
    ANSWER_CUE(call_endMizuKobore);
    ANSWER_CUE(call_endTsuriWakame);
    ANSWER_CUE(call_endTsuriBoze);
    ANSWER_CUE(call_endTsuriSakana1);
    ANSWER_CUE(call_endTsuriSakana2);
    ANSWER_CUE(call_endTsuriSakana3);
    ANSWER_CUE(call_endShTsuriOomono1);
    ANSWER_CUE(call_endTsuriSakana4);
    ANSWER_CUE(call_endShWakame);
    ANSWER_CUE(call_endWakameBad);
    ANSWER_CUE(call_endShTasukeDefault);
    ANSWER_CUE(call_endShTasukeSakana1);
    ANSWER_CUE(call_endShTasukeSakana2);
    ANSWER_CUE(call_endShTasukeKozakana);
    ANSWER_CUE(call_ShTsuriOomono2_move);
    ANSWER_CUE(call_ShTsuriOomono2_end);
    ANSWER_CUE(call_attackTakeo);
    ANSWER_CUE(call_attackUmeo);
    ANSWER_CUE(call_attackMatsuo);
    ANSWER_CUE(call_endTasukeOomono);
    ANSWER_CUE(call_endKameShoutai);
    ANSWER_CUE(call_shFurikaeru);
    ANSWER_CUE(call_kamePickupSakana);
    ANSWER_CUE(call_endKameKaeru);
  }

 private:
  enum Screen { QUAY = -1, BEACH };
  enum BadEnding { BULLIED, SEAWEED, ROBBED_OF_SAURY, ROBBED_OF_BREAM, ROBBED_OF_SMALL_FISH, PULLED_IN };
  enum ShStat {
    SH_STAT_DEFAULT = 0,
    SH_STAT_SAKANA1 = 1,
    SH_STAT_SAKANA2 = 2,
    SH_STAT_WAKAME = 3,
    SH_STAT_WAKAME_BAD = 5,
    SH_STAT_TASUKE_DEFAULT = 6,
    SH_STAT_TASUKE_SAKANA1 = 7,
    SH_STAT_TASUKE_SAKANA2 = 8,
    SH_STAT_IJIMERARE_DEFAULT = 9,
    SH_STAT_TSURI_OOMONO = 13,
    SH_STAT_TSURI_OOMONO_STOP = 14,
    SH_STAT_TSURI_OOMONO_RUN = 15,
    SH_STAT_TASUKE_OOMONO = 16,
    SH_STAT_CLEAR = 17,
    SH_STAT_TSURI_WAKAME = 18,
    SH_STAT_TSURI_SAKANA1 = 19,
    SH_STAT_TSURI_SAKANA2 = 20,
    SH_STAT_TSURI_SAKANA3 = 21,
    SH_STAT_TSURI_SAKANA4 = 22,
    SH_STAT_KOZAKANA = 23,
    SH_STAT_TASUKE_KOZAKANA = 24,
    SH_STAT_TSURI_BOZE = 25,
  };
  enum KameStat { KAME_STAT_DEFAULT, KAME_STAT_SHOUTAI, KAME_STAT_GOHOME };
  enum BullyStat { BULLY_STAT_DEFAULT, BULLY_STAT_NIGERU };

  /// How the hero's clip for a state comes on: the idle ones keep their frame and bring the go button back.
  enum class Entry { SHOWN, PLAYED, IDLE };
  struct Stance {
    ShStat stat;
    std::string_view clip;
    Entry entry;
  };
  static constexpr std::array<Stance, 22> STANCES{{
      {SH_STAT_DEFAULT, "sh_default", Entry::IDLE},
      {SH_STAT_SAKANA1, "sh_sakana1", Entry::IDLE},
      {SH_STAT_SAKANA2, "sh_sakana2", Entry::IDLE},
      {SH_STAT_WAKAME, "sh_wakame", Entry::PLAYED},
      {SH_STAT_WAKAME_BAD, "sh_wakame_bad", Entry::PLAYED},
      {SH_STAT_TASUKE_DEFAULT, "sh_tasuke_default", Entry::PLAYED},
      {SH_STAT_TASUKE_SAKANA1, "sh_tasuke_sakana1", Entry::PLAYED},
      {SH_STAT_TASUKE_SAKANA2, "sh_tasuke_sakana2", Entry::PLAYED},
      {SH_STAT_IJIMERARE_DEFAULT, "sh_ijimerare_default", Entry::PLAYED},
      {SH_STAT_TSURI_OOMONO, "sh_tsuri_oomono", Entry::PLAYED},
      {SH_STAT_TSURI_OOMONO_STOP, "sh_tsuri_oomono_stop", Entry::IDLE},
      {SH_STAT_TSURI_OOMONO_RUN, "sh_tsuri_oomono_run", Entry::PLAYED},
      {SH_STAT_TASUKE_OOMONO, "sh_tasuke_oomono", Entry::PLAYED},
      {SH_STAT_CLEAR, "sh_clear", Entry::SHOWN},
      {SH_STAT_TSURI_WAKAME, "sh_tsuri_wakame", Entry::PLAYED},
      {SH_STAT_TSURI_SAKANA1, "sh_tsuri_sakana1", Entry::PLAYED},
      {SH_STAT_TSURI_SAKANA2, "sh_tsuri_sakana2", Entry::PLAYED},
      {SH_STAT_TSURI_SAKANA3, "sh_tsuri_sakana3", Entry::PLAYED},
      {SH_STAT_TSURI_SAKANA4, "sh_tsuri_sakana4", Entry::PLAYED},
      {SH_STAT_KOZAKANA, "sh_kozakana", Entry::IDLE},
      {SH_STAT_TASUKE_KOZAKANA, "sh_tasuke_kozakana", Entry::PLAYED},
      {SH_STAT_TSURI_BOZE, "sh_tsuri_boze", Entry::PLAYED},
  }};

  void start() override {
    myClickManager.addEventListener(start_btn, [this] { event_start_btn(); });
    onTap(kame, [this] { event_kame(); });
    onTap(kozakana, [this] { event_pickUp("KOZAKANA", kozakana); });
    onTap(wakame, [this] { event_pickUp("WAKAME", wakame); });
    onTap(part("tsuri_board"), [this] { event_tsuri_board(); });

    hideParts(*this, {"kozakana", "wakame", "sakana_oomono"});
    setShStat(SH_STAT_DEFAULT);
    setBullyStat(matsuo, BULLY_STAT_DEFAULT);
    setBullyStat(takeo, BULLY_STAT_DEFAULT);
    setBullyStat(umeo, BULLY_STAT_DEFAULT);
    setKameStat(KAME_STAT_DEFAULT);

    // A second on the bullies, then over to the hero.
    startFrameCounter._start(Main::DEFALT_FPS, [this] {
      scene.moveStage(QUAY);
      scene.unlockStageMove();
    });
    scene.lockStageMove();
  }

  void step() override { startFrameCounter.play_loop(); }

  /// The hero acts only where he waits for the player, which is where the go button shows.
  bool canAct() const {
    if (isEnding() || startFrameCounter.isActive()) return false;
    for (const Stance& stance : STANCES) {
      if (stance.stat == shStat) return stance.entry == Entry::IDLE;
    }
    return false;
  }

  // ---- Taps ----

  void event_kame() {
    if (!canAct()) return;
    animate(kame);
    if (kameTapFlg) return;
    kameTapFlg = true;
    animate(part("mizu_kobore"));
  }

  void call_endMizuKobore() {
    if (!itemGetFlgs.at("KOZAKANA")) kozakana.show();
  }

  void event_pickUp(const std::string& id, rt::Clip& prop) {
    if (canAct() && pickUp(id)) prop.hide();
  }

  void event_tsuri_board() {
    if (!canAct()) return;
    switch (shStat) {
      case SH_STAT_DEFAULT: setShStat(wakametsuriFlg ? SH_STAT_TSURI_BOZE : SH_STAT_TSURI_WAKAME); break;
      case SH_STAT_KOZAKANA: setShStat(SH_STAT_TSURI_SAKANA1); break;
      case SH_STAT_SAKANA1: setShStat(SH_STAT_TSURI_SAKANA2); break;
      case SH_STAT_SAKANA2: setShStat(SH_STAT_TSURI_SAKANA3); break;
      case SH_STAT_TSURI_OOMONO_STOP: setShStat(SH_STAT_TSURI_SAKANA4); break;
      default: return;
    }
    holdStill();
  }

  void event_start_btn() {
    if (!canAct() || scene.stageMoveNo() != QUAY) return;
    switch (shStat) {
      case SH_STAT_DEFAULT: setShStat(SH_STAT_TASUKE_DEFAULT); break;
      case SH_STAT_KOZAKANA: setShStat(SH_STAT_TASUKE_KOZAKANA); break;
      case SH_STAT_SAKANA1: setShStat(SH_STAT_TASUKE_SAKANA1); break;
      case SH_STAT_SAKANA2: setShStat(SH_STAT_TASUKE_SAKANA2); break;
      case SH_STAT_TSURI_OOMONO_STOP: setShStat(SH_STAT_TSURI_OOMONO_RUN); break;
      default: return;
    }
    holdStill();
  }

  /// While the hero is busy, the view stays where it is and the go button is put away.
  void holdStill() {
    scene.lockStageMove();
    start_btn.hide();
  }

  // ---- Drops ----

  bool takeDrop(const Drop& drop) override {
    // Only onto the hero as the player sees him: a drop while the view slides off, or through the strip of
    // the quay that a wide screen shows beside the beach, would leave him stuck with it on the wrong screen.
    if (!drop.on(part("itemUse_area1")) || scene.stageMoveNo() != QUAY) return false;
    if (drop.of("KOZAKANA")) {
      if (shStat != SH_STAT_DEFAULT) return false;
      setShStat(SH_STAT_KOZAKANA);
      scene.lockStageMove();
      return true;
    }
    if (!drop.of("WAKAME") ||
        (shStat != SH_STAT_DEFAULT && shStat != SH_STAT_SAKANA1 && shStat != SH_STAT_SAKANA2)) {
      return false;
    }
    setShStat(SH_STAT_WAKAME);
    holdStill();
    playSE(SoundMaster::SE_Aseri);
    return true;
  }

  // ---- Fishing ----

  void call_endTsuriWakame() {
    setShStat(SH_STAT_DEFAULT);
    wakame.show();
    scene.unlockStageMove();
  }

  void call_endTsuriBoze() { backToIdle(SH_STAT_DEFAULT); }
  void call_endTsuriSakana1() { backToIdle(SH_STAT_SAKANA1); }
  void call_endTsuriSakana2() { backToIdle(SH_STAT_SAKANA2); }
  void call_endTsuriSakana3() { setShStat(SH_STAT_TSURI_OOMONO); }
  void call_endShTsuriOomono1() { backToIdle(SH_STAT_TSURI_OOMONO_STOP); }
  void call_endTsuriSakana4() { toGameOver(PULLED_IN); }

  void backToIdle(ShStat stat) {
    setShStat(stat);
    scene.unlockStageMove();
  }

  void call_endShWakame() {
    setShStat(SH_STAT_WAKAME_BAD);
    toGameOver(SEAWEED, 1.5);
  }

  void call_endWakameBad() { playSE(SoundMaster::SE_Boke); }

  // ---- Going to help ----

  void call_endShTasukeDefault() { getBullied(nullptr, "", BULLIED); }
  void call_endShTasukeSakana1() { getBullied(&matsuo, "FRAME_SAKANA1", ROBBED_OF_SAURY); }
  void call_endShTasukeSakana2() { getBullied(&takeo, "FRAME_SAKANA2", ROBBED_OF_BREAM); }
  void call_endShTasukeKozakana() { getBullied(&umeo, "FRAME_KOZAKANA", ROBBED_OF_SMALL_FISH); }

  /// Over on the beach, the bully who fancies the hero's catch takes it.
  void getBullied(rt::Clip* taker, std::string_view label, BadEnding ending) {
    scene.moveStage(BEACH);
    if (taker) taker->gotoAndStop(label);
    setShStat(SH_STAT_IJIMERARE_DEFAULT);
    toGameOver(ending, 2);
  }

  // ---- The rescue ----

  void call_ShTsuriOomono2_move() { scene.moveStage(BEACH); }
  void call_ShTsuriOomono2_end() { setShStat(SH_STAT_TASUKE_OOMONO); }
  void call_attackTakeo() { knockAway(takeo); }
  void call_attackUmeo() { knockAway(umeo); }
  void call_attackMatsuo() { knockAway(matsuo); }

  void knockAway(rt::Clip& bully) {
    playSE(SoundMaster::SE_Kick);
    setBullyStat(bully, BULLY_STAT_NIGERU);
  }

  void call_endTasukeOomono() {
    sakana_oomono.show();
    setShStat(SH_STAT_CLEAR);
    setKameStat(KAME_STAT_SHOUTAI);
  }

  void call_endKameShoutai() { setKameStat(KAME_STAT_GOHOME); }
  void call_shFurikaeru() { part("sh_clear").gotoAndStop(2); }
  void call_kamePickupSakana() { sakana_oomono.hide(); }
  void call_endKameKaeru() { toClear(0); }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    shStat = stat;
    for (const Stance& stance : STANCES) part(stance.clip).hide();
    part("sh_ijimerare_sakana").hide();
    for (const Stance& stance : STANCES) {
      if (stance.stat != stat) continue;
      rt::Clip& clip = part(stance.clip);
      if (stance.entry == Entry::PLAYED) {
        animate(clip);
      } else {
        clip.show();
      }
      if (stance.entry == Entry::IDLE) start_btn.show();
    }
    if (stat == SH_STAT_IJIMERARE_DEFAULT) kame.moveBy(-50, -50);
    if (stat == SH_STAT_TSURI_WAKAME) wakametsuriFlg = true;
  }

  void setBullyStat(rt::Clip& bully, BullyStat stat) {
    rt::Clip& fleeing = part(bully.name() + "_nigeru");
    bully.hide();
    fleeing.hide();
    if (stat == BULLY_STAT_DEFAULT) {
      bully.show();
    } else {
      animate(fleeing);
    }
  }

  void setKameStat(KameStat stat) {
    hideParts(*this, {"kame", "kame_shoutai", "kame_gohome"});
    switch (stat) {
      case KAME_STAT_DEFAULT: return kame.show();
      case KAME_STAT_SHOUTAI: return animate(part("kame_shoutai"));
      case KAME_STAT_GOHOME: return animate(part("kame_gohome"));
    }
  }

  rt::Clip& start_btn = part("start_btn");
  rt::Clip& kame = part("kame");
  rt::Clip& kozakana = part("kozakana");
  rt::Clip& wakame = part("wakame");
  rt::Clip& sakana_oomono = part("sakana_oomono");
  rt::Clip& matsuo = part("matsuo");
  rt::Clip& takeo = part("takeo");
  rt::Clip& umeo = part("umeo");

  FrameCounter startFrameCounter;
  ShStat shStat = SH_STAT_DEFAULT;
  bool kameTapFlg = false;
  bool wakametsuriFlg = false;
};

const auto registered = StageRegistry::add<VorloStage10>(10);

}  // namespace
}  // namespace vorlo
