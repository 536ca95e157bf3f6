/*
 * Keeps music and effects in two registries by name and plays at most one piece of music at a
 * time, the one named by nowBGM_. While chudanFlg is up, requests to play, stop or mute are logged
 * and refused, so that nothing disturbs the sounds waiting to be resumed. A frame listener moves
 * the fade of the current music on and stops it when a fade-out ends.
 */
#include "game/system/MySoundManager.h"

#include "game/Main.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

constexpr std::string_view kMusicRefused = "中断中なのでBGM再生しません。";
constexpr std::string_view kEffectRefused = "中断中なのでSE再生しません。";
constexpr std::string_view kChangeRefused = "中断中なのでサウンドを変更しません。";

// Null stands for a name that is not registered, which includes the empty one.
auto* lookUp(auto& registry, std::string_view name) {
  const auto found = registry.find(name);
  return found == registry.end() ? nullptr : &found->second;
}

}  // namespace

MySoundManager::MySoundManager(const Main& main)
    : main_(main), frames_(rt::Runtime::current().enterFrame.listen([this] { stepFade(); })) {}

void MySoundManager::addBGM(std::string_view name, MySound::Recipe recipe) {
  // The first recipe under a name stays; a later one is ignored. Empty names are barred because an
  // empty nowBGM_ means that no music is current.
  if (!name.empty()) music_.try_emplace(std::string(name), std::move(recipe));
}

void MySoundManager::addSE(std::string_view name, MySound::Recipe recipe) {
  if (!name.empty()) effects_.try_emplace(std::string(name), std::move(recipe));
}

void MySoundManager::playFadeBGM(std::string_view name, int fadeMs) {
  if (refuses(kMusicRefused)) return;
  MySound* music = lookUp(music_, name);
  // An unknown name is caught before anything is stopped, so the current music plays on.
  if (!music) return rt::log("登録のないBGMが指定されました");
  // Asking for the current music again does not restart it.
  if (name == nowBGM_) return;
  stopBGM();
  // Set only after stopBGM, which needs the old name to find its music and then clears it.
  nowBGM_ = name;
  music->_play(fadeMs);
}

void MySoundManager::stopBGM() {
  if (refuses(kMusicRefused)) return;
  if (MySound* music = currentMusic()) music->_stop();
  nowBGM_.clear();
}

void MySoundManager::stopFadeBGM(int fadeMs) {
  if (refuses(kChangeRefused)) return;
  // The music stays current while it fades; stepFade calls stopBGM at the end, and that clears the
  // name.
  if (MySound* music = currentMusic()) music->_stop_fade(fadeMs);
}

void MySoundManager::chudanBGM() {
  // There is no refusal here or in chudanSEAll, because suspension raises chudanFlg before it
  // silences the sounds.
  if (MySound* music = currentMusic()) music->_chudan();
}

void MySoundManager::rePlayBGM() {
  if (refuses(kMusicRefused)) return;
  if (MySound* music = currentMusic()) music->_rePlay();
}

void MySoundManager::playSE(std::string_view name) {
  if (refuses(kEffectRefused)) return;
  if (MySound* sound = effect(name)) {
    sound->_play();
    // Listeners hear only of registered effects that were let through, and only after the start.
    effectPlayed.emit(name);
  }
}

void MySoundManager::stopSE(std::string_view name) {
  if (refuses(kChangeRefused)) return;
  if (MySound* sound = effect(name)) sound->_stop();
}

void MySoundManager::stopSEAll() {
  if (refuses(kChangeRefused)) return;
  for (auto& [name, sound] : effects_) sound._stop();
}

void MySoundManager::chudanSEAll() {
  for (auto& [name, sound] : effects_) sound._chudan();
}

void MySoundManager::rePlaySEAll() {
  if (refuses(kEffectRefused)) return;
  // Only effects with a remembered position start again; the others are left silent.
  for (auto& [name, sound] : effects_) sound._rePlay();
}

void MySoundManager::no_play_del_all() {
  // A suspended sound has no channel and would count as not playing below, and stopping it would
  // lose the position it has to resume from.
  if (refuses(kChangeRefused)) return;
  for (Registry* sounds : {&music_, &effects_}) {
    for (auto& [name, sound] : *sounds) {
      // Stopping a silent sound releases its loaded data; the registration remains, and the next
      // play loads it again.
      if (!sound.isPlaying()) sound._stop();
    }
  }
}

const MySound* MySoundManager::findBGM(std::string_view name) const { return lookUp(music_, name); }

const MySound* MySoundManager::findSE(std::string_view name) const { return lookUp(effects_, name); }

bool MySoundManager::refuses(std::string_view logLine) const {
  if (main_.chudanFlg) rt::log(logLine);
  return main_.chudanFlg;
}

MySound* MySoundManager::currentMusic() { return lookUp(music_, nowBGM_); }

MySound* MySoundManager::effect(std::string_view name) {
  MySound* sound = lookUp(effects_, name);
  if (!sound) rt::log("登録のないSEが指定されました");
  return sound;
}

void MySoundManager::mute(Registry& sounds, bool muted) {
  if (refuses(kChangeRefused)) return;
  // This reaches the sounds registered so far; one added later starts unmuted.
  for (auto& [name, sound] : sounds) sound.setMuted(muted);
}

void MySoundManager::stepFade() {
  MySound* music = currentMusic();
  // sound_loop returns false for music without a channel, so a suspended fade waits and stopBGM is
  // not called on every frame.
  if (music && music->sound_loop()) stopBGM();
}

}  // namespace vorlo
