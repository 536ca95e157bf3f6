#include "game/clips/SushiSara.h"

#include "game/common/MyUtil.h"
#include "runtime/display/ClipClass.h"

namespace vorlo {

SushiSara::SushiSara() : Clip("SushiSara") { hide(); }

SushiSara::SushiSara(const rt::ClipData& data) : Clip(data) { hide(); }

void SushiSara::_set(Neta neta) {
  stat = STAT_ACTIVE;
  show();
  _netaNo =
      neta == NETA_NO_RANDOM ? static_cast<Neta>(MyUtil::xGetRandom(NETA_NO_TAMAGO, NETA_NO_KAPPA)) : neta;
  sushi.setVisible(_netaNo != NETA_NO_NONE);
  if (sushi.visible()) sushi.gotoAndStop(_netaNo);
}

void SushiSara::_del() {
  stat = STAT_DEACTIVE;
  hide();
}

namespace {

/// A plate on its way from the belt to a diner's stack. Its timeline says when the sushi is eaten.
class TakenPlate final : public rt::Clip {
 public:
  explicit TakenPlate(const rt::ClipData& data) : Clip(data) {
    answer("emptyPlate", [this] { part<SushiSara>("sara_mc")._set(SushiSara::NETA_NO_NONE); });
  }
};

const auto registeredPlate = rt::ClipClass::of<SushiSara>("SushiSara");
const auto registeredTakenPlate = rt::ClipClass::of<TakenPlate>("TakenPlate");

}  // namespace
}  // namespace vorlo
