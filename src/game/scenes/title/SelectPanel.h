#pragma once

#include <vector>

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;
class StageButton;
class TitleScene;

/// One page of the stage select, shown by the clip `SelectPanel0`, `SelectPanel1` and so on.
class SelectPanel : public rt::Clip {
 public:
  static constexpr int kStagesPerPage = 6;

  SelectPanel(Main& main, TitleScene& scene, int pageIndex);

  /// Shows which stage is selected.
  void _reload();
  /// The selected button's pulse, and the spins.
  void play_loop();
  /// Stamps the clears that the player has not been shown yet. True when there was one.
  bool checkDispStageClear();
  /// Spins the stages whose opening the player has not been shown yet.
  void checkDispStageRelease();
  /// Null when the stage is on another page.
  StageButton* getStageBtn(int displayNo) const;
  /// Nothing unless it is the page shown or one beside it.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override;

 private:
  void initButton(StageButton& button, int displayNo);
  void listenTo(StageButton& button);
  void pulse();

  Main& main;
  TitleScene& scene;
  const int STAGE_START_NO;
  std::vector<StageButton*> buttonVector;
  StageButton* selectBtn = nullptr;
  int pulseFrame_ = 0;
};

}  // namespace vorlo
