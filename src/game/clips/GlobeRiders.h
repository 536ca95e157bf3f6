#pragma once

namespace vorlo {

/// Who is riding the park's globe besides Akira, who always is. The stage that owns the globe keeps these,
/// and the globe's clips read them each time they seat their riders.
struct GlobeRiders {
  bool shTobinoriFlg = false;
  bool yutoTobinoriFlg = false;
  bool otoutoTobinoriFlg = false;
};

}  // namespace vorlo
