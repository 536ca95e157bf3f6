#include "game/vorlostage/Actor.h"
#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The morning glory has withered. Water through the hose revives it, if the hero has taken his foot off the
/// hose first; so do twenty handfuls from the faucet. The fan, the snake's bush and the hose under his foot
/// each end it badly. Nothing is picked up: every action is a tap.
class VorloStage21 final : public PuzzleStage {
 public:
  VorloStage21(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 21,
                    {.gameOver = {{0}, {1}, {2}, {3}}, .clear = {{4}, {6}}, .lockScrolling = true}) {
    ANSWER_CUE(call_endHebiToujou);
    ANSWER_CUE(call_endHebiToujou2);
    ANSWER_CUE(call_endJaguchiMizu);
    ANSWER_CUE(call_endShTouchHorse);
    ANSWER_CUE(call_endShMochiage);
  }

 private:
  enum ShStat {
    SH_STAT_STANDBY = 0,
    SH_STAT_HUT_FLY = 1,
    SH_STAT_BAD1 = 2,
    SH_STAT_TOUCH_HEBI = 4,
    SH_STAT_TOUCH_HORSE = 5,
    SH_STAT_KAMAE = 6,
    SH_STAT_KAMAE_FUMI = 7,
    SH_STAT_BAD_HEBI = 8,
    SH_STAT_BAD_KAMAE_HEBI = 9,
    SH_STAT_MOCHIAGE = 10,
    SH_STAT_HAND_MIZU = 11,
    SH_STAT_MIZUYARI = 12,
    SH_STAT_HORSE_KIKEN = 13,
    SH_STAT_BAD_MIZU = 14,
    SH_STAT_CLEAR = 15,
    SH_STAT_CLEAR2 = 16,
  };
  enum AsagaoStat { ASAGAO_STAT_NONE, ASAGAO_STAT_KARE, ASAGAO_STAT_BAD };
  enum SenpukiStat { SENPUKI_STAT_OFF, SENPUKI_STAT_ON };
  enum JaguchiStat { JAGUCHI_STAT_OFF, JAGUCHI_STAT_ON };
  enum HebiStat { HEBI_STAT_KAKURE = 0, HEBI_STAT_MOVE_TO_SHIGEMI = 2, HEBI_STAT_MOVE_TO_KAMAE = 3 };

  static constexpr int HAND_MIZU_NEEDED = 20;  // handfuls that revive the plant

  void start() override {
    setShStat(SH_STAT_STANDBY);
    setAsagaoStat(ASAGAO_STAT_KARE);
    setSenpukiStat(SENPUKI_STAT_OFF);
    setJaguchiStat(JAGUCHI_STAT_OFF);
    const auto idle = [this] { return canTap(); };
    onTapUntilEnded(part("senpuki_mc"), idle, [this] { event_senpuki_mc(); });
    onTapUntilEnded(part("shigemi_hebi"), idle, [this] { event_shigemi_hebi(); });
    onTapUntilEnded(part("shigemi_horse"), idle, [this] { event_shigemi_horse(); });
    onTapUntilEnded(part("asagao_kare"), idle, [this] { event_mochiage_asagao(); });
    onTapUntilEnded(part("mizuba_default_mc"), idle, [this] { event_mizuba_default_mc(); });
    onTapUntilEnded(horse_part, idle, [this] { event_horse_part(); });
    onTapUntilEnded(part("sh_kamae_fumi"), idle, [this] { event_sh_kamae_fumi(); });
    hideParts(*this, {"horse_part", "horse_put"});
  }

  void onGameOver() override {
    if (senpukiStat == SENPUKI_STAT_ON) playSE(SoundMaster::SE_Down);
  }

  // Every way to an ending leaves one of these false, so no tap acts once one is on its way.
  bool canTap() const {
    const bool heroFree = shStat == SH_STAT_STANDBY || holdsHose();
    return heroFree && hebiStat == HEBI_STAT_KAKURE && asagaoStat == ASAGAO_STAT_KARE &&
           senpukiStat == SENPUKI_STAT_OFF;
  }

  bool holdsHose() const { return shStat == SH_STAT_KAMAE || shStat == SH_STAT_KAMAE_FUMI; }

  // ---- What the player does ----

  void event_senpuki_mc() {
    setSenpukiStat(SENPUKI_STAT_ON);
    setShStat(SH_STAT_HUT_FLY);
    setAsagaoStat(ASAGAO_STAT_BAD);
    toGameOver(0, 3);
    playSE(SoundMaster::SE_Kachi);
  }

  void event_mizuba_default_mc() {
    if (shStat == SH_STAT_STANDBY) {
      // The hero first, so that the faucet's own stream stays hidden behind his hands.
      setShStat(SH_STAT_HAND_MIZU);
      setJaguchiStat(JAGUCHI_STAT_ON);
    } else if (jaguchiStat == JAGUCHI_STAT_OFF) {
      setJaguchiStat(JAGUCHI_STAT_ON);
      checkClearOrBad();
    } else {
      setJaguchiStat(JAGUCHI_STAT_OFF);
    }
    playSE(SoundMaster::SE_Valve);
  }

  void event_shigemi_hebi() {
    if (shStat == SH_STAT_STANDBY) {
      setShStat(SH_STAT_TOUCH_HEBI);
    } else {
      setHebiStat(HEBI_STAT_MOVE_TO_KAMAE);
    }
  }

  void event_shigemi_horse() {
    part("shigemi_horse").hide();
    setShStat(SH_STAT_TOUCH_HORSE);
  }

  void event_mochiage_asagao() {
    if (shStat != SH_STAT_STANDBY) return;
    setShStat(SH_STAT_MOCHIAGE);
    setAsagaoStat(ASAGAO_STAT_NONE);
  }

  void event_horse_part() {
    horseSetFlg = true;
    setShStat(shStat);
    setJaguchiStat(jaguchiStat);
    checkClearOrBad();
  }

  void event_sh_kamae_fumi() {
    setShStat(SH_STAT_KAMAE);
    playSE(SoundMaster::SE_Puyon);
  }

  // Whichever of the running faucet and the fixed hose comes second decides, by where his foot is.
  void checkClearOrBad() {
    if (jaguchiStat != JAGUCHI_STAT_ON || !horseSetFlg) return;
    if (shStat == SH_STAT_KAMAE) {
      setShStat(SH_STAT_MIZUYARI);
      revive();
      playSE(SoundMaster::SE_Water6);
    } else if (shStat == SH_STAT_KAMAE_FUMI) {
      setShStat(SH_STAT_HORSE_KIKEN);
    }
  }

  // ---- What the clips say ----

  void call_endHebiToujou() {
    setShStat(SH_STAT_BAD_HEBI);
    toGameOver(1, 1);
    playSE(SoundMaster::SE_Aseri);
  }

  void call_endHebiToujou2() {
    setShStat(SH_STAT_BAD_KAMAE_HEBI);
    toGameOver(2, 1);
    playSE(SoundMaster::SE_Aseri);
  }

  void call_endShTouchHorse() { playOnInto(SH_STAT_KAMAE_FUMI, "sh_horse_touch", "sh_kamae_fumi"); }

  void call_endShMochiage() {
    setAsagaoStat(ASAGAO_STAT_KARE);
    playOnInto(SH_STAT_STANDBY, "sh_mochiage", "sh_standby");
  }

  // These two play on past their callback to show his reaction: the state holds from the callback frame,
  // and its own picture takes over once the reaction is over, unless he has moved on meanwhile.
  void playOnInto(ShStat stat, std::string_view reactionPath, std::string_view lookPath) {
    setShStat(stat);
    rt::Clip& reaction = part(reactionPath);
    rt::Clip& look = part(lookPath);
    look.hide();
    reaction.show();
    reaction.onEnd([&reaction, &look] {
      if (!reaction.visible()) return;
      reaction.hide();
      look.show();
    });
  }

  void call_endJaguchiMizu() {
    setJaguchiStat(JAGUCHI_STAT_OFF);
    playSE(SoundMaster::SE_Valve);
  }

  // He stays on the carry's last picture after the twentieth, so that no tap acts while the plant opens.
  void endHandMizu() {
    if (++handMizuCnt >= HAND_MIZU_NEEDED) {
      clear2Flg = true;
      revive();
    } else {
      setShStat(SH_STAT_STANDBY);
    }
  }

  void endHorseKiken() {
    setShStat(SH_STAT_BAD_MIZU);
    toGameOver(3, 1);
  }

  void revive() {
    animate(part("asagao_kare"), [this] { openedAsagao(); });
  }

  void openedAsagao() {
    if (clear2Flg) {
      setShStat(SH_STAT_CLEAR2);
      toClear(1, 1.5);
      return;
    }
    setShStat(SH_STAT_CLEAR);
    setJaguchiStat(JAGUCHI_STAT_OFF);
    toClear(0, 1.5);
    playSE(SoundMaster::SE_Valve);
  }

  // ---- The actors ----

  void setShStat(ShStat stat) {
    const ShStat prev = shStat;
    shStat = stat;
    horse_part.hide();
    hero.show(stat);
    if (stat == SH_STAT_KAMAE && prev != SH_STAT_KAMAE) animate(part("sh_kamae"));
    if (stat == SH_STAT_HUT_FLY) animate(part("hut_fly_mc"));
    if (stat == SH_STAT_KAMAE_FUMI) horseGetFlg = true;
    const bool dropsHose = prev == SH_STAT_KAMAE || prev == SH_STAT_KAMAE_FUMI;
    if ((stat == SH_STAT_HUT_FLY && dropsHose) || stat == SH_STAT_BAD_KAMAE_HEBI) part("horse_put").show();
    if (stat == SH_STAT_MOCHIAGE) earnCard(7);
    if (stat == SH_STAT_HAND_MIZU) earnCard(5);
    if (!horseGetFlg) return;
    horse_part.show();
    if (horseSetFlg) horse_part.gotoAndStop(2);
  }

  void setAsagaoStat(AsagaoStat stat) {
    asagaoStat = stat;
    asagao.show(stat);
  }

  void setSenpukiStat(SenpukiStat stat) {
    senpukiStat = stat;
    rt::Clip& wind = part("wind_mc");
    wind.hide();
    if (stat == SENPUKI_STAT_OFF) {
      pose(part("senpuki_mc"), "FRAME_OFF");
      wind.gotoAndStop(1);
    } else {
      pose(part("senpuki_mc"), "FRAME_ON");
      wind.show();
      wind.gotoAndPlay(2);
    }
  }

  void setJaguchiStat(JaguchiStat stat) {
    jaguchiStat = stat;
    rt::Clip& faucet = part("mizuba_default_mc");
    if (stat == JAGUCHI_STAT_OFF) return pose(faucet, "FRAME_OFF");
    pose(faucet, "FRAME_ON");
    // The hose or his hands take the water, so it does not run down the post.
    faucet.part("mizu_mc").setVisible(!horseSetFlg && shStat != SH_STAT_HAND_MIZU);
  }

  void setHebiStat(HebiStat stat) {
    hebiStat = stat;
    snake.show(stat);
  }

  const Actor<ShStat> hero{
      *this,
      {{SH_STAT_STANDBY, Look::still("sh_standby")},
       {SH_STAT_HUT_FLY, Look::animated("sh_hut_fly", [this] { setShStat(SH_STAT_BAD1); })},
       {SH_STAT_BAD1, Look::still("sh_bad1")},
       {SH_STAT_TOUCH_HEBI,
        Look::animated("sh_hebi_touch", [this] { setHebiStat(HEBI_STAT_MOVE_TO_SHIGEMI); })},
       {SH_STAT_TOUCH_HORSE, Look::animated("sh_horse_touch")},
       {SH_STAT_KAMAE, Look::still("sh_kamae")},
       {SH_STAT_KAMAE_FUMI, Look::still("sh_kamae_fumi")},
       {SH_STAT_BAD_HEBI, Look::still("sh_bad_hebi")},
       {SH_STAT_BAD_KAMAE_HEBI, Look::still("sh_bad_kamae_hebi")},
       {SH_STAT_MOCHIAGE, Look::animated("sh_mochiage")},
       {SH_STAT_HAND_MIZU, Look::animated("sh_hand_mizu", [this] { endHandMizu(); })},
       {SH_STAT_MIZUYARI, Look::animated("sh_mizuyari")},
       {SH_STAT_HORSE_KIKEN, Look::animated("sh_horse_kiken", [this] { endHorseKiken(); })},
       {SH_STAT_BAD_MIZU, Look::animated("sh_bad_mizu")},
       {SH_STAT_CLEAR, Look::animated("sh_clear")},
       {SH_STAT_CLEAR2, Look::still("sh_clear2")}}};
  // The revival plays on the withered plant's own clip, so the table shows it only as it rests.
  const Actor<AsagaoStat> asagao{*this,
                                 {{ASAGAO_STAT_NONE, Look::none()},
                                  {ASAGAO_STAT_KARE, Look::still("asagao_kare")},
                                  {ASAGAO_STAT_BAD, Look::animated("asagao_bad")}}};
  const Actor<HebiStat> snake{*this,
                              {{HEBI_STAT_KAKURE, Look::still("shigemi_hebi")},
                               {HEBI_STAT_MOVE_TO_SHIGEMI, Look::animated("hebi_toujou")},
                               {HEBI_STAT_MOVE_TO_KAMAE, Look::animated("hebi_toujou2")}}};
  rt::Clip& horse_part = part("horse_part");

  ShStat shStat = SH_STAT_STANDBY;
  AsagaoStat asagaoStat = ASAGAO_STAT_KARE;
  SenpukiStat senpukiStat = SENPUKI_STAT_OFF;
  JaguchiStat jaguchiStat = JAGUCHI_STAT_OFF;
  HebiStat hebiStat = HEBI_STAT_KAKURE;
  bool horseGetFlg = false;
  bool horseSetFlg = false;
  int handMizuCnt = 0;
  bool clear2Flg = false;
};

const auto registered = StageRegistry::add<VorloStage21>(21);

}  // namespace
}  // namespace vorlo
