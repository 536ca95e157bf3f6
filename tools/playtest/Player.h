#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "harness/GameSession.h"

namespace playtest {

/// What the lines before a case have chosen for it.
struct Setup {
  std::uint64_t seed = 1;
  rt::DeviceFacts device = platform::linuxDesktop();
  bool auditsCues = true;
};

/// Plays one case: the game, and what a playthrough takes for granted around it.
class Player {
 public:
  explicit Player(const Setup& setup);

  /// From here on, item-get popups are closed unasked.
  void enterStage(int customNo);
  /// Closes an item-get popup that is up, if that is done unasked. Its frames count for nothing.
  void dismissItemPopUps();
  /// These count only the frames outside such popups.
  void wait(int frames);
  [[nodiscard]] bool until(const std::function<bool()>& condition,
                           int within = harness::GameSession::kPatience);
  /// A gesture begins: the sounds and calls so far are forgotten.
  void beginGesture();

  /// The indices of the saved cards of the stage being played, or else of the last one.
  std::vector<int> savedCards() const;

  harness::GameSession game;
  /// For the monkey, apart from the game's own.
  rt::Random random;

 private:
  void onSceneMade(vorlo::IFScene& scene);
  bool dismissItemPopUp();

  bool auditsCues_;
  bool dismissesItemPopUps_ = false;
  std::optional<int> lastStage_;
  rt::Subscription scenes_;
};

}  // namespace playtest
