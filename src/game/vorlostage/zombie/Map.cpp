/*
 * Turns the parts placed in a stage clip into a map of blocks. One pass over the parts finds the
 * board, the hero and the pieces; only then are positions measured from the board's corner, so the
 * board may come anywhere in the list. Whatever does not fit the grid exactly throws.
 */
#include "game/vorlostage/zombie/Map.h"

#include <array>
#include <cmath>
#include <optional>

#include "runtime/assets/ClipData.h"

namespace vorlo::zombie {
namespace {

// A kind missing from this list would be passed over without an error, because readMap skips parts
// that match no kind.
constexpr std::array kKinds{Kind::SlowZombie, Kind::FastZombie,  Kind::Grave,   Kind::Stone,
                            Kind::Hand,       Kind::MaracasHand, Kind::Maracas, Kind::Shovel};

std::optional<Kind> kindOf(const rt::PartData& part) {
  const rt::ClipData* clip = part.clip();
  if (!clip) return std::nullopt;
  for (const Kind kind : kKinds) {
    if (clip->className == className(kind)) return kind;
  }
  return std::nullopt;
}

}  // namespace

std::string_view className(Kind kind) {
  switch (kind) {
    case Kind::SlowZombie: return "Zombi_Teki1";
    case Kind::FastZombie: return "Zombi_Teki2";
    case Kind::Grave: return "Zombi_Haka";
    case Kind::Stone: return "Zombi_Stone";
    case Kind::Hand: return "Zombi_Hand";
    case Kind::MaracasHand: return "Zombi_MarakasuHand";
    case Kind::Maracas: return "Zombi_Item0";
    case Kind::Shovel: return "Zombi_Item1";
  }
  return "";
}

Map readMap(const rt::ClipData& stage) {
  const rt::PartData *board = nullptr, *hero = nullptr, *standing = nullptr;
  std::vector<std::pair<Kind, const rt::PartData*>> pieces;
  for (const rt::PartData& part : stage.parts) {
    if (part.name == "plane_mc") board = &part;
    if (part.name == "sh_mc") hero = &part;
    if (part.name == "sh_stop") standing = &part;
    if (const auto kind = kindOf(part)) pieces.emplace_back(*kind, &part);
  }
  if (!board || !hero || !standing) {
    throw rt::AssetError(stage.where, stage.name + " needs plane_mc, sh_mc and sh_stop for its map");
  }

  const rt::Point corner = board->placements[0].position;
  const auto blockOf = [&](const rt::PartData& part) {
    const rt::Point at = part.placements[0].position - corner;
    const Block block{getXRetsuNo(static_cast<int>(at.x)), getYGyouNo(static_cast<int>(at.y))};
    // The comparison is exact: column 2 takes only x = 2 * 80 + 40 = 200. It also catches a part
    // left of or above the board, which getXRetsuNo and getYGyouNo put in block 0.
    const bool centred =
        at.x == block.x * BLOCK_WIDTH + BLOCK_WIDTH / 2 && at.y == block.y * BLOCK_HEIGHT + BLOCK_HEIGHT / 2;
    if (!block.onBoard() || !centred) {
      // A part without a name got here as a piece, and kindOf has already found its clip.
      const std::string what = part.name.empty() ? std::string(part.clip()->className) : part.name;
      throw rt::AssetError(stage.where, what + " at " + std::to_string(part.placements[0].position.x) + ", " +
                                            std::to_string(part.placements[0].position.y) + " of " +
                                            stage.name + " is not on the centre of a block");
    }
    return block;
  };

  Map map{.hero = blockOf(*hero)};
  if (blockOf(*standing) != map.hero) {
    throw rt::AssetError(stage.where, stage.name + "'s sh_stop does not stand where sh_mc starts");
  }
  // Keeps the order of the parts, which numbers the pieces on the board.
  for (const auto& [kind, part] : pieces) map.pieces.push_back({kind, blockOf(*part)});
  return map;
}

}  // namespace vorlo::zombie
