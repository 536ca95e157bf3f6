#pragma once

namespace vorlo::zombie {

/// What the three zombie-grid stages do differently; -1 is no card.
struct Variant {
  int stage;
  int seizedCard;     ///< a zombie seizes the hero, or he walks onto one
  int graveWalkCard;  ///< he walks into a grave
  int graveDugCard;   ///< a dig opens a grave under him
  int handCard;       ///< a hand grabs him
  int clearCard;
  int maracasCard;  ///< noted when a hand is given the maracas
  bool maracasSound;
  bool shovel;              ///< the shovel digs; elsewhere every drop of it is refused
  bool clearSoundWhenFall;  ///< the last zombie's fall at the end of a move plays the clear at once
};

inline constexpr Variant kStage4{.stage = 4,
                                 .seizedCard = 0,
                                 .graveWalkCard = 1,
                                 .graveDugCard = -1,
                                 .handCard = -1,
                                 .clearCard = 2,
                                 .maracasCard = -1,
                                 .maracasSound = false,
                                 .shovel = false,
                                 .clearSoundWhenFall = false};
inline constexpr Variant kStage17{.stage = 17,
                                  .seizedCard = -1,
                                  .graveWalkCard = -1,
                                  .graveDugCard = -1,
                                  .handCard = 0,
                                  .clearCard = -1,
                                  .maracasCard = 1,
                                  .maracasSound = true,
                                  .shovel = false,
                                  .clearSoundWhenFall = false};
inline constexpr Variant kStage18{.stage = 18,
                                  .seizedCard = 0,
                                  .graveWalkCard = -1,
                                  .graveDugCard = 1,
                                  .handCard = -1,
                                  .clearCard = 2,
                                  .maracasCard = -1,
                                  .maracasSound = true,
                                  .shovel = true,
                                  .clearSoundWhenFall = true};

}  // namespace vorlo::zombie
