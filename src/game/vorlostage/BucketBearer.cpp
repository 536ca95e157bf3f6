/*
 * Keeps the hero's clips in step with the buckets he carries. Changes to his hands go through
 * toNextShStat, which finds the matching stance, and setShStat, which shows it and rewrites both
 * hands in the stance's order. The head bucket is tracked apart from them.
 */
#include "game/vorlostage/BucketBearer.h"

#include <algorithm>
#include <utility>

#include "game/vorlostage/Acting.h"

namespace vorlo {
namespace {

// An empty hand also gets the FRAME_KARA label, so callers that should show no bucket test for
// BAKETSU_STAT_NONE first.
const char* labelOf(BaketsuStat bucket) { return bucket == BAKETSU_STAT_FULL ? "FRAME_FULL" : "FRAME_KARA"; }

}  // namespace

void BucketBearer::setShStat(ShStat stat) {
  shStat_ = stat;
  for (const Stance& stance : STANCES) stage_.part(stance.clip).hide();
  switch (stat) {
    case SH_STAT_GENKAI_BAD: return collapse("sh_genkai_bad");
    case SH_STAT_GENKAI_BAD2: return collapse("sh_genkai_bad2");
    case SH_STAT_OKORARE_BAD: return putBucketsDown();
    case SH_STAT_CLEAR: putBucketsDown(); return stage_.part("sh_clear").show();
    // Works as an index because the first seven ShStat values follow the order of STANCES.
    default: return stand(STANCES[stat]);
  }
}

void BucketBearer::toNextShStat() {
  const auto fits = [this](const Stance& stance) {
    // Compares the hands in either order: none and full matches full and none. The table covers
    // every such pair, and full with full finds the first row, not the one with a bucket on the
    // head.
    return std::minmax(baketsu1Stat, baketsu2Stat) == std::minmax(stance.hand1, stance.hand2);
  };
  // Taken before setShStat, whose stance moves the remaining bucket to the first hand and would
  // hide that it had changed hands.
  const bool changesHands = baketsu1Stat == BAKETSU_STAT_NONE && baketsu2Stat != BAKETSU_STAT_NONE;
  setShStat(static_cast<ShStat>(std::ranges::find_if(STANCES, fits) - STANCES.begin()));
  if (changesHands) animate(stage_.part(STANCES[shStat_].clip));
  if (baketsu3Stat == BAKETSU_STAT_NONE) stage_.part("baketsu3_head").hide();
}

void BucketBearer::putInHand(BaketsuStat bucket) {
  BaketsuStat& hand = baketsu1Stat == BAKETSU_STAT_NONE ? baketsu1Stat : baketsu2Stat;
  hand = bucket;
  toNextShStat();
}

void BucketBearer::putOnHead(BaketsuStat bucket) {
  baketsu3Stat = bucket;
  animatePose(stage_.part("baketsu3_head"), labelOf(bucket));
}

void BucketBearer::copyHeldBuckets() {
  rt::Clip& clip = stage_.part("sh_genkai_bad");
  for (const char* name : {"baketsu1", "baketsu1_2"}) clip.part(name).gotoAndStop(labelOf(baketsu1Stat));
  for (const char* name : {"baketsu2", "baketsu2_2"}) clip.part(name).gotoAndStop(labelOf(baketsu2Stat));
}

void BucketBearer::stand(const Stance& stance) {
  rt::Clip& hero = stage_.part(stance.clip);
  hero.show();
  baketsu1Stat = stance.hand1;
  baketsu2Stat = stance.hand2;
  if (baketsu1Stat != BAKETSU_STAT_NONE) pose(hero.part("baketsu1"), labelOf(baketsu1Stat));
  if (baketsu2Stat != BAKETSU_STAT_NONE) pose(hero.part("baketsu2"), labelOf(baketsu2Stat));
}

void BucketBearer::collapse(const char* clip) {
  stage_.part("baketsu3_head").hide();
  if (baketsu3Stat == BAKETSU_STAT_KARA) animate(stage_.part("baketsu3_fall_mc"));
  if (baketsu3Stat == BAKETSU_STAT_FULL) animate(stage_.part("baketsu3_fall_mc2"));
  animate(stage_.part(clip));
  // Cleared only after the clip has started, as copyHeldBuckets reads both hands when the collapse
  // begins.
  baketsu1Stat = baketsu2Stat = BAKETSU_STAT_NONE;
}

void BucketBearer::putBucketsDown() {
  stage_.part("baketsu3_head").hide();
  for (const auto& [name, bucket] :
       {std::pair{"baketsu1", baketsu1Stat}, {"baketsu2", baketsu2Stat}, {"baketsu3", baketsu3Stat}}) {
    if (bucket != BAKETSU_STAT_NONE) animatePose(stage_.part(name), labelOf(bucket));
  }
}

}  // namespace vorlo
