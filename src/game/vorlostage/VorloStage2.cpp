#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// The racing pit. The hero wins once his car has a sound tyre and its two wires are the right way round.
class VorloStage2 final : public PuzzleStage {
 public:
  VorloStage2(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 2, {.gameOver = {{0}, {1}}, .clear = {{2}}}) {
    ANSWER_CUE(call_endUseDriver);
  }

 private:
  enum BadEnding { PUNCTURED, REVERSED };
  enum CarStat {
    CAR_STAT_STANDBY,           // cover on, wiring wrong
    CAR_STAT_BAD1,              // bursting its tyre
    CAR_STAT_BAD2,              // rolling backwards
    CAR_STAT_REPAIR1,           // cover off, wiring wrong
    CAR_STAT_REPAIR2,           // cover off, wiring right
    CAR_STAT_STANDBY_REPAIRED,  // cover on, wiring right
    CAR_STAT_CLEAR,
  };
  enum CarTireStat { CAR_TIRE_STAT_NONE, CAR_TIRE_STAT_DAME, CAR_TIRE_STAT_REPAIRE };
  enum CodeStat { CODE_STAT_NG, CODE_STAT_OK };
  enum FutaStat { FUTA_STAT_CLOSED, FUTA_STAT_OPENED };

  void start() override {
    onTap(part("repair_tap"), [this] { event_repair_tap(); });
    onTap(part("renchi_tap"), [this] { event_renchi_tap(); });
    onTap(part("tire_tap"), [this] { event_tire_tap(); });
    onTap(part("car_tire_tap"), [this] { event_car_tire_tap(); });
    myClickManager.addEventListener(start_btn, [this] { _start_btn(); });
    for (const char* id : {"TIRE", "RENCHI", "DAMETIRE", "CAR_FUTA"}) initItem(id);
    setCarStat(CAR_STAT_STANDBY);
  }

  void onPlayBegun() override { playSE(SoundMaster::SELOOP_CarIdling); }

  // ---- What the player does ----

  // An ending only ever follows the start, so these three also keep taps out of one.
  bool onStandby() const { return carStat == CAR_STAT_STANDBY || carStat == CAR_STAT_STANDBY_REPAIRED; }
  bool underRepair() const { return carStat == CAR_STAT_REPAIR1 || carStat == CAR_STAT_REPAIR2; }
  bool parked() const { return onStandby() || underRepair(); }

  void event_tire_tap() {
    if (parked() && pickUp("TIRE")) hideParts(*this, {"tire_tap", "tire_mc"});
  }

  void event_renchi_tap() {
    if (onStandby() && pickUp("RENCHI")) hideParts(*this, {"renchi_tap", "renchi_mc"});
  }

  void event_car_tire_tap() { changeTire(CAR_TIRE_STAT_NONE); }

  void event_repair_tap() {
    if (!underRepair()) return;
    codeStat = codeStat == CODE_STAT_NG ? CODE_STAT_OK : CODE_STAT_NG;
    setCarStat(parkedStat());
    playSE(SoundMaster::SE_Metal6);
  }

  void _start_btn() {
    if (startBtnTapFlg || !onStandby() || carTireStat == CAR_TIRE_STAT_NONE) return;
    startBtnTapFlg = true;
    setCarStat(carTireStat == CAR_TIRE_STAT_DAME ? CAR_STAT_BAD1
               : codeStat == CODE_STAT_NG        ? CAR_STAT_BAD2
                                                 : CAR_STAT_CLEAR);
    soundMaster.stopSE(SoundMaster::SELOOP_CarIdling);
    playSE(SoundMaster::SE_CarStart);
    for (const char* name : {"racer2_mc", "racer3_mc", "starter_mc"}) animate(part(name));
  }

  bool takeDrop(const Drop& drop) override {
    const bool onWheel = drop.on(part("itemUse_area1")), onEngine = drop.on(part("itemUse_area2"));
    if (drop.of("TIRE") && onWheel && changeTire(CAR_TIRE_STAT_REPAIRE)) {
      animate(part("kira_eff"));
      playSE(SoundMaster::SE_Shine);
      return true;
    }
    if (drop.of("DAMETIRE") && onWheel) return changeTire(CAR_TIRE_STAT_DAME);
    if (!onEngine || usingDriverFlg) return false;
    if (drop.of("RENCHI") && onStandby()) {
      turnBolts();
      start_btn.hide();
      return true;
    }
    if (drop.of("CAR_FUTA") && underRepair()) {
      turnBolts();
      carPart("futa_mc").gotoAndStop("closed");
      return true;
    }
    return false;
  }

  /// Whichever tyre was on the car goes into the bar.
  bool changeTire(CarTireStat tire) {
    if (!parked()) return false;
    if (carTireStat == CAR_TIRE_STAT_DAME && !pickUp("DAMETIRE")) return false;
    if (carTireStat == CAR_TIRE_STAT_REPAIRE && !pickUp("TIRE")) return false;
    carTireStat = tire;
    setCarStat(carStat);
    return true;
  }

  void turnBolts() {
    usingDriverFlg = true;
    animate(part("driver_use_mc"));
    playSE(SoundMaster::SE_Metal);
  }

  // ---- What the clips report ----

  // The wrench and the cover trade places: while one is in the bar, the other stays with the car.
  void call_endUseDriver() {
    usingDriverFlg = false;
    if (!parked()) return;
    const bool opening = onStandby();
    if (!pickUp(opening ? "CAR_FUTA" : "RENCHI")) return;
    futaStat = opening ? FUTA_STAT_OPENED : FUTA_STAT_CLOSED;
    setCarStat(parkedStat());
    if (opening) playSE(SoundMaster::SE_Open2);
  }

  // ---- The car ----

  CarStat parkedStat() const {
    if (futaStat == FUTA_STAT_OPENED) return codeStat == CODE_STAT_OK ? CAR_STAT_REPAIR2 : CAR_STAT_REPAIR1;
    return codeStat == CODE_STAT_OK ? CAR_STAT_STANDBY_REPAIRED : CAR_STAT_STANDBY;
  }

  void setCarStat(CarStat stat) {
    carStat = stat;
    start_btn.setVisible(onStandby() && carTireStat != CAR_TIRE_STAT_NONE);
    switch (stat) {
      case CAR_STAT_BAD1: return animatePose(car_mc, "FRAME_BAD1", [this] { toGameOver(PUNCTURED, 0.5); });
      case CAR_STAT_BAD2: return animatePose(car_mc, "FRAME_BAD2", [this] { toGameOver(REVERSED, 0.5); });
      case CAR_STAT_CLEAR: return animatePose(car_mc, "FRAME_CLEAR", [this] { toClear(0, 0.5); });
      default: return showParkedCar();
    }
  }

  void showParkedCar() {
    const bool soundTire = carTireStat == CAR_TIRE_STAT_REPAIRE, wired = codeStat == CODE_STAT_OK;
    pose(car_mc, "FRAME_STANDBY");  // the engine idles on its own
    carPart("tire_mc").setVisible(carTireStat != CAR_TIRE_STAT_NONE);
    carPart("tire_mc").gotoAndStop(soundTire ? "sound" : "damaged");
    carPart("futa_mc").gotoAndStop(futaStat == FUTA_STAT_CLOSED ? "closed" : "open");
    carPart("cable_mc").gotoAndStop(wired ? "straight" : "crossed");
    // He looks at whatever is still wrong, which is the player's clue.
    carPart("sh_mc").gotoAndStop(!soundTire ? "eyeing_tyre" : !wired ? "eyeing_engine" : "ready");
  }

  /// Only while it is parked.
  rt::Clip& carPart(std::string_view name) { return car_mc.part("_in._in").part(name); }

  rt::Clip& car_mc = part("car_mc");
  rt::Clip& start_btn = part("start_btn");

  CarStat carStat = CAR_STAT_STANDBY;
  CarTireStat carTireStat = CAR_TIRE_STAT_DAME;
  CodeStat codeStat = CODE_STAT_NG;
  FutaStat futaStat = FUTA_STAT_CLOSED;
  bool startBtnTapFlg = false;
  bool usingDriverFlg = false;
};

const auto registered = StageRegistry::add<VorloStage2>(2);

}  // namespace
}  // namespace vorlo
