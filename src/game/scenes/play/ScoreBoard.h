#pragma once

namespace rt {
class Clip;
}

namespace vorlo {

class StatusManager;

/// The running score and the board that shows it. A new high score is saved as it is made.
class ScoreBoard {
 public:
  ScoreBoard(rt::Clip& board, StatusManager& progress);

  void add(int points);
  void setVisible(bool visible);

  int score() const { return score_; }
  int oldRecord() const { return oldRecord_; }
  bool isRecord() const { return isRecord_; }

 private:
  rt::Clip& board_;
  StatusManager& progress_;
  int oldRecord_;
  int score_ = 0;
  bool isRecord_ = false;
};

}  // namespace vorlo
