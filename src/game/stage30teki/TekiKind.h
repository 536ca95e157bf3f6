#pragma once

#include <string_view>

namespace vorlo {

/// How one kind of falling enemy behaves besides the run's own fall. The kinds differ in nothing else, so
/// each is a row of a table rather than a class of its own.
struct TekiKind {
  /// When it may turn to its next picture.
  enum class Gate {
    Never,
    Always,
    BelowY,     ///< while its y is greater than `gateAt`
    AfterSteps  ///< once its step count is greater than `gateAt`
  };
  /// Which way a sideways drift is bounded.
  enum class Bound { None, LeftOf, RightOf };

  std::string_view name;

  // The picture: every `every`th own step, while the gate is open, the next one, round again or held last.
  Gate gate = Gate::Never;
  int every = 1;
  double gateAt = 0;
  bool loop = true;

  // The drift: `dx` a step while y is greater than `driftBelowY` and x is on the bound's side of `boundX`;
  // `dy` a step once the step count is greater than `dyAfter`.
  double dx = 0;
  double driftBelowY = 0;
  Bound bound = Bound::None;
  double boundX = 0;
  double dy = 0;
  int dyAfter = 0;

  /// Its pictures are centred on its origin, each in turn, instead of sharing the last one's corner.
  bool centred = false;

  /// The kind of that clip name; null when no enemy is called so.
  static const TekiKind* find(std::string_view name);
};

}  // namespace vorlo
