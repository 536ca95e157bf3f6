#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

/// A plate of sushi, on the belt or in a diner's hand. It is hidden while it is not in use.
class SushiSara final : public rt::Clip {
 public:
  /// Also the frame of `sushi` that shows it.
  enum Neta {
    NETA_NO_RANDOM = -1,
    NETA_NO_NONE,
    NETA_NO_TAMAGO,
    NETA_NO_MAGURO,
    NETA_NO_EBI,
    NETA_NO_TORO,
    NETA_NO_IKURA,
    NETA_NO_KAPPA,
  };

  SushiSara();
  explicit SushiSara(const rt::ClipData& data);

  /// Puts it into use with that topping.
  void _set(Neta neta = NETA_NO_RANDOM);
  void _del();
  bool _isActive() const { return stat == STAT_ACTIVE; }
  Neta netaNo() const { return _netaNo; }

 private:
  enum Stat { STAT_DEACTIVE, STAT_ACTIVE };

  rt::Clip& sushi = part("sushi");
  Stat stat = STAT_DEACTIVE;
  Neta _netaNo = NETA_NO_TAMAGO;
};

}  // namespace vorlo
