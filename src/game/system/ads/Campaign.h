#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace vorlo {

/// The ad manager's share for the publisher's short-video campaign: its switches, its links, and the free
/// tips that its redeem codes grant.
class Campaign {
 public:
  /// Asks, once, whether the campaign is open. Until then it counts as closed.
  void setAwardFlag();

  // Each refreshes something from the online parameters, while the campaign is open.
  void initDouyinActiveBtnShowFromOnLineParam();
  void initDouyinCaidanBtnShowFromOnLineParam();
  void initDouyinUrlsFromOnLineParam();

  /// The redeem button, and the count of free tips.
  bool isShowDouyinDuihuanBtn() const { return IsOpenDouyinFunctionBySdk && douyinActiveBtnSwitch; }
  /// The short-video button and tip.
  bool isShowDouyinCandanBtn() const { return IsOpenDouyinFunctionBySdk && douyinCaidanBtnSwitch; }
  /// The short video of the stage at that display position; empty when there is none.
  std::string getDouyinURLById(int index) const;

  /// Takes `freeCanTipsCount` from its record, if there is one.
  void loadFreeTips();
  /// Replaces the count and stores it.
  void setFreeTips(int count);
  /// Uses up one free tip and stores the rest. False when there is none.
  bool spendFreeTip();

  /// The player has seen the news behind the more-games badge.
  void saveTips();

  bool IsOpenDouyinFunctionBySdk = false;
  int freeCanTipsCount = 0;
  bool showTips = false;  ///< the more-games badge has news

 protected:
  Campaign();

 private:
  /// Links by stage number, from "1".
  using LinkTable = std::map<std::string, std::string>;

  void readSwitch(const std::string& name, bool& value) const;

  bool douyinActiveBtnSwitch = false, douyinCaidanBtnSwitch = false;
  std::array<std::optional<LinkTable>, 4> onlineLinks_;
  bool useBuiltInLinks_ = false;
  int tips_count = 0;
};

}  // namespace vorlo
