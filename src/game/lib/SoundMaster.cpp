#include "game/lib/SoundMaster.h"

#include "game/Main.h"
#include "game/system/MySqlLite.h"

namespace vorlo {
namespace {

constexpr int kEndless = 30000;

/// SE_Click is heard from ClickSound.
std::string assetOf(std::string_view effect) {
  return std::string(effect.substr(effect.find('_') + 1)) + "Sound";
}

}  // namespace

SoundMaster::SoundMaster(Main& main) : MySoundManager(main) {
  const auto addEffects = [this](double volume, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) addSE(name, {.asset = assetOf(name), .volume = volume});
  };
  addEffects(2.5, {SE_Stamp});
  addEffects(2.0, {SE_Release});
  addEffects(1.5, {SE_Item, SE_Kusa, SE_BowlingThrow, SE_Metal2, SE_Bell, SE_AutoDoor});
  addEffects(1.2, {SE_Water8});
  addEffects(0.7, {SE_BowlingGutter, SE_Kon, SE_Cow});
  addEffects(0.5, {SE_Click, SE_Select, SE_Kansei, SE_ZombiMove, SE_ZombiMoveFast, SE_UmaVoice, SE_Tosshin,
                   SE_GachaGacha, SE_Karasu});
  addEffects(
      1.0,
      {SE_Aseri,         SE_Aura,          SE_Aura2,       SE_Bell2,         SE_Bell3,        SE_Biri,
       SE_Boke,          SE_Buchi,         SE_Burst,       SE_Burst2,        SE_Bush,         SE_Bush2,
       SE_Camera,        SE_CarDrift,      SE_CarIdling,   SE_CarPass,       SE_CarStart,     SE_Cat,
       SE_Chair,         SE_Coin6,         SE_Correct,     SE_Crash2,        SE_Dog,          SE_Don,
       SE_Don2,          SE_DoorOpen,      SE_Down,        SE_Drink,         SE_Dryer,        SE_Eat,
       SE_Fire,          SE_Freeze,        SE_FusumaClose, SE_FusumaOpen,    SE_GlassBreak2,  SE_GongEnd,
       SE_GongStart,     SE_Hatodokei,     SE_Hiscore,     SE_Hit,           SE_Hit2,         SE_Horror,
       SE_Incorrect,     SE_Jump,          SE_Kachi,       SE_Kachi2,        SE_Kick,         SE_Kishimi,
       SE_Korogari,      SE_Korogari2,     SE_Kusai,       SE_Kusakariki,    SE_Kuwagata,     SE_Metal,
       SE_Metal4,        SE_Metal6,        SE_Mouse,       SE_Nami,          SE_Open,         SE_Open2,
       SE_Puyon,         SE_Regi,          SE_Regi2,       SE_ReizoukoClose, SE_ReizoukoOpen, SE_RunEcho,
       SE_SchoolChime,   SE_Shine,         SE_Shine2,      SE_Shine3,        SE_Shock,        SE_SlideDoor,
       SE_Suberi,        SE_Suburi,        SE_TamagoCrash, SE_TodanaClose,   SE_TodanaOpen,   SE_Ufo,
       SE_UmaStep,       SE_Umbrella,      SE_Up,          SE_Valve,         SE_Ware,         SE_Water,
       SE_Water2,        SE_Water3,        SE_Water4,      SE_Water5,        SE_Water6,       SE_Water7,
       SE_Wind,          SE_Wing,          SE_ZombiAttack, SE_ZombiClear,    SE_ZombiDead,    SE_ZombiDigging,
       SE_ZombiGameOver, SE_ZombiMarakasu, SE_Zukkoke});

  // A name has one channel, so a sound that must overlap itself has several.
  for (const std::string_view name : {SE_Kasuri1, SE_Kasuri2, SE_Kasuri3, SE_Kasuri4, SE_Kasuri5}) {
    addSE(name, {.asset = "KasuriSound", .volume = 0.3});
  }
  addSE(SE_FusumaKnock, {.asset = assetOf(SE_Kick)});
  addSE(SELOOP_CarIdling, {.asset = assetOf(SE_CarIdling), .loops = kEndless});
  addBGM(BGM_Main1, {.asset = "Main1Sound", .startMs = 30, .loops = kEndless});
  addBGM(BGM_Main2, {.asset = "Main2Sound", .startMs = 85, .loops = kEndless, .volume = 0.7});

  if (main.so->integer("soundNg") == 1) {
    volOffBGM();
    volOffSE();
  }
}

}  // namespace vorlo
