/*
 * Keeps the running score, shows it on a board that stays hidden until points are first added, and
 * saves each new high score at once.
 */
#include "game/scenes/play/ScoreBoard.h"

#include "game/system/StatusManager.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr rt::Rgb RECORD_COLOR = 0xff6666;

}  // namespace

ScoreBoard::ScoreBoard(rt::Clip& board, StatusManager& progress)
    : board_(board), progress_(progress), oldRecord_(progress.hiscore()) {
  board_.hide();
}

void ScoreBoard::add(int points) {
  rt::TextField& text = board_.textField("_text");
  score_ += points;
  // Equalling the saved record is not enough. Once past it, each further gain saves again.
  if (score_ > progress_.hiscore()) {
    progress_.setHiscore(score_);
    isRecord_ = true;
    text.setColor(RECORD_COLOR);
  }
  text.setText(std::to_string(score_));
  board_.show();
}

void ScoreBoard::setVisible(bool visible) { board_.setVisible(visible); }

}  // namespace vorlo
