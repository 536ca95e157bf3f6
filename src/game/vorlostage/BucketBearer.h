#pragma once

#include <array>

#include "runtime/display/Clip.h"

namespace vorlo {

enum BaketsuStat { BAKETSU_STAT_FULL, BAKETSU_STAT_KARA, BAKETSU_STAT_NONE };

/// The hero of the school corridor: what he has in his hands and on his head, and the clips that show it.
class BucketBearer {
 public:
  enum ShStat {
    SH_STAT_BAKETSU_FULL_FULL,
    SH_STAT_BAKETSU_FULL,
    SH_STAT_BAKETSU_KARA_FULL,
    SH_STAT_BAKETSU_KARA,
    SH_STAT_BAKETSU_KARA_KARA,
    SH_STAT_FREE,
    SH_STAT_BAKETSU_FULL_FULL_KARA,  ///< the empty one is on his head
    SH_STAT_GENKAI_BAD,              ///< collapsed at a poke
    SH_STAT_GENKAI_BAD2,             ///< collapsed under a third full bucket
    SH_STAT_OKORARE_BAD,             ///< carried off
    SH_STAT_CLEAR,
  };

  /// A state in which he stands and waits. The first hand always has the heavier load.
  struct Stance {
    const char* clip;
    BaketsuStat hand1, hand2;
    bool tappable;
  };
  /// By ShStat.
  static constexpr std::array<Stance, 7> STANCES{{
      {"sh_baketsu_full_full", BAKETSU_STAT_FULL, BAKETSU_STAT_FULL, true},
      {"sh_baketsu_full", BAKETSU_STAT_FULL, BAKETSU_STAT_NONE, true},
      {"sh_baketsu_kara_full", BAKETSU_STAT_FULL, BAKETSU_STAT_KARA, true},
      {"sh_baketsu_kara", BAKETSU_STAT_KARA, BAKETSU_STAT_NONE, true},
      {"sh_baketsu_kara_kara", BAKETSU_STAT_KARA, BAKETSU_STAT_KARA, false},
      {"sh_free", BAKETSU_STAT_NONE, BAKETSU_STAT_NONE, false},
      {"sh_baketsu_full_full_kara", BAKETSU_STAT_FULL, BAKETSU_STAT_FULL, true},
  }};

  explicit BucketBearer(rt::Clip& stage) : stage_(stage) {}

  ShStat shStat() const { return shStat_; }
  bool hasFreeHand() const { return baketsu2Stat == BAKETSU_STAT_NONE; }

  void setShStat(ShStat stat);
  /// Takes the stance that fits his hands, after a bucket has come or gone.
  void toNextShStat();
  void putInHand(BaketsuStat bucket);
  void putOnHead(BaketsuStat bucket);
  /// The collapse asks for this as it starts, to show the buckets as he held them.
  void copyHeldBuckets();

  BaketsuStat baketsu1Stat = BAKETSU_STAT_FULL;
  BaketsuStat baketsu2Stat = BAKETSU_STAT_FULL;
  /// The one on his head.
  BaketsuStat baketsu3Stat = BAKETSU_STAT_NONE;

 private:
  void stand(const Stance& stance);
  void collapse(const char* clip);
  void putBucketsDown();

  rt::Clip& stage_;
  ShStat shStat_ = SH_STAT_BAKETSU_FULL_FULL;
};

}  // namespace vorlo
