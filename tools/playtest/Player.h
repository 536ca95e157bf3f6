#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

  /// From here on, item-get popups are closed unasked. In a hosted case the player has entered the stage,
  /// and this only waits for its title to go.
  void enterStage(int customNo);
  /// Item-get popups are closed unasked from here on.
  void autoclose() { dismissesItemPopUps_ = true; }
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
  /// Those of them that were saved before the hosted case began.
  std::vector<int> cardsSavedBefore() const;
  /// The cards saved over all stages.
  int collected() const;

  /// The file whose case this is, and then those whose cases it is playing in its save.
  std::vector<std::string> files;
  bool isHosted() const { return files.size() > 1; }
  /// Plays a case of that file on this save, with what is saved so far as the case's starting point.
  void host(const std::string& file, const std::function<void()>& playCase);

  harness::GameSession game;
  /// For the monkey, apart from the game's own.
  rt::Random random;

 private:
  void onSceneMade(vorlo::IFScene& scene);
  bool dismissItemPopUp();
  /// By stage, the saved flag of each card; nothing before the first save.
  std::vector<std::vector<int>> savedFlags() const;

  bool auditsCues_;
  bool dismissesItemPopUps_ = false;
  std::optional<int> lastStage_;
  std::vector<std::vector<int>> flagsBefore_;
  rt::Subscription scenes_;
};

}  // namespace playtest
