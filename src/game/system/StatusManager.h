#pragma once

#include <string>
#include <vector>

namespace vorlo {

class MySqlLite;
class OneSQL;
class Pro;

/// The player's progress. A setter changes the value at once and hands the change to the saves' writer as one
/// transaction; it reaches the disk soon after, in the order of the changes, and for certain once
/// `OneSQL::settle` returns, which the game waits for before a backup, in the background and at its exit. A
/// number out of range answers false and changes nothing.
class StatusManager {
 public:
  static constexpr const char* SO_NAME = "vorlo_data";
  /// So many cleared stages unlock the records screen.
  static constexpr int DATASCENE_RELEASE_STAGE_NUM = 3;
  static constexpr int ANKE_RESULT_NONE = -1;
  static constexpr int ANKE_RESULT_BAD = 0;
  static constexpr int ANKE_RESULT_NOTGOOD = 1;
  static constexpr int ANKE_RESULT_GOOD = 2;

  StatusManager(OneSQL& oneSQL, const Pro& pro);
  /// Loads the progress, or starts it afresh. The tables must have been read.
  void _init();

  // Stages, by display number.
  bool saveStageClearData(int displayNo);
  bool isStageClear(int displayNo) const;
  int stageClearNum() const;
  bool isStageRelease(int displayNo) const;
  /// Opens locked stages, lowest first, until five stand uncleared. True when there was room for one.
  bool checkStageNewRelease();
  bool saveStageReleaseAtTitleScene(int displayNo);
  bool isStageReleaseAtTitleScene(int displayNo) const;
  bool saveStageClearAtTitleScene(int displayNo);
  bool isStageClearAtTitleScene(int displayNo) const;
  int selectStageNo() const;
  void setSelectStageNo(int displayNo);

  // Hints, counted from 0.
  bool isStageHintReleased(int displayNo, int hintNo) const;
  bool releaseStageHint(int displayNo, int hintNo);

  // Cards and their hints, by card number or by custom number and card index.
  bool isCollectionRelesed(int cardNo) const;
  bool isStageCollectionRelesed(int customNo, int index) const;
  void saveCollection(int cardNo);
  void saveStageCollection(int customNo, int index);
  bool isCollectionHintReleased(int cardNo) const;
  void saveCollectionHint(int cardNo);

  /// Once true it is saved, and stays true.
  bool isReleasedDataScene();

  // These three ignore a write once they are above 0.
  int dataSceneInitFlg() const;
  void setDataSceneInitFlg(int value);
  int howToPlayFlg() const;
  void setHowToPlayFlg(int value);
  int reviewDoneFlg() const;
  void setReviewDoneFlg(int value);

  // These two store a negative value as 0.
  int hiscore() const;
  void setHiscore(int score);
  int reviewYudoStat() const;
  void setReviewYudoStat(int value);

  int ankeResult() const;
  /// Ignores what is not an ANKE_RESULT.
  void setAnkeResult(int result);

 private:
  void fitListsToTables();
  int number(const std::string& key) const;
  void saveNumber(const std::string& key, int value);
  void saveOnce(const std::string& key, int value);
  /// A stored list, or one row of a stored list of rows. Neither exists before `_init`.
  std::vector<int>* flags(const std::string& key) const;
  std::vector<int>* flags(const std::string& key, int row) const;
  bool saveFlag(std::vector<int>* flags, int index);
  void saveCardFlag(const std::string& key, int customNo, int index);

  const Pro& pro;
  MySqlLite& so_data;
};

}  // namespace vorlo
