/*
 * Combines online parameters with stored records to decide which campaign buttons show, which
 * video belongs to a stage and how many free tips are left. `setAwardFlag` has to come before the
 * `init...` methods, which do nothing while the campaign counts as closed. The tip counts work
 * without it.
 */
#include "game/system/ads/Campaign.h"

#include "game/Main.h"
#include "game/extensions/Award.h"
#include "game/extensions/LooseJson.h"
#include "game/extensions/UMeng.h"
#include "runtime/Records.h"

namespace vorlo {
namespace {

constexpr char kFreeTips[] = "freetipcount";  // the record and its one member
constexpr char kSeenTips[] = "tamsel_tips";
constexpr std::array kLinkParameters{"douyinUrlValueFirst", "douyinUrlValueSecond", "douyinUrlValueThird",
                                     "douyinUrlValueForth"};

/// Nothing when the parameter is not set, or is no JSON object.
std::optional<std::map<std::string, std::string>> readLinks(const std::string& parameter) {
  const auto members = readJsonObject(UMeng::stringParams(parameter));
  if (!members) return {};
  std::map<std::string, std::string> links;
  for (const auto& [stage, link] : *members) {
    // A member without a usable link gets no entry, so `getDouyinURLById` goes on to the later
    // tables instead of stopping here.
    if (!link.text.empty() && link.text != "null") links[stage] = link.unquoted();
  }
  return links;
}

}  // namespace

Campaign::Campaign() {
  if (const auto count = UMeng::onlineParam("getmoregames")) {
    tips_count = looseInt(*count);
    const auto seen = rt::Record(kSeenTips).integer("tip");
    // Without a record any count is news, even 0. With 3 on record, a count of 4 raises the badge
    // and 3 does not.
    showTips = !seen || tips_count > *seen;
  }
}

void Campaign::setAwardFlag() { IsOpenDouyinFunctionBySdk = Award::getInstance().useAward(); }

void Campaign::initDouyinActiveBtnShowFromOnLineParam() {
  readSwitch("douyinActiveBtnSwitch", douyinActiveBtnSwitch);
}

void Campaign::initDouyinCaidanBtnShowFromOnLineParam() {
  readSwitch("douyinCaidanBtnSwitch", douyinCaidanBtnSwitch);
}

void Campaign::readSwitch(const std::string& name, bool& value) const {
  if (!IsOpenDouyinFunctionBySdk) return;
  // A parameter that is not set leaves the switch as it was; a text other than "on" turns it off.
  if (const auto text = UMeng::onlineParam(name)) value = *text == "on";
}

// A table that has come is kept for the run. The built-in one stands in for the last.
void Campaign::initDouyinUrlsFromOnLineParam() {
  if (!IsOpenDouyinFunctionBySdk) return;
  for (std::size_t i = 0; i < onlineLinks_.size(); ++i) {
    if (!onlineLinks_[i]) onlineLinks_[i] = readLinks(kLinkParameters[i]);
  }
  // The flag is not cleared again. If the last table comes at a later refresh, the built-in links
  // still fill the gaps, after all online tables.
  if (!onlineLinks_.back()) useBuiltInLinks_ = true;
}

std::string Campaign::getDouyinURLById(int index) const {
  // Positions count from 0 and the tables from "1", so index 4 looks up "5". The first table that
  // has the stage wins, in the order of `kLinkParameters`.
  const std::string stage = std::to_string(index + 1);
  for (const auto& links : onlineLinks_) {
    if (links && links->contains(stage)) return links->at(stage);
  }
  const auto& builtIn = Main::getInstance().settings.campaignLinks;
  return useBuiltInLinks_ && index >= 0 && index < std::ssize(builtIn) ? builtIn[index] : "";
}

void Campaign::loadFreeTips() {
  // Without a stored number the present count stays.
  freeCanTipsCount = rt::Record(kFreeTips).integer(kFreeTips).value_or(freeCanTipsCount);
}

void Campaign::setFreeTips(int count) {
  freeCanTipsCount = count;
  rt::Record record(kFreeTips);
  record.set(kFreeTips, count);
  record.flush();
}

bool Campaign::spendFreeTip() {
  // With one tip left, the first call stores 0 and answers true; the next answers false and writes
  // nothing.
  if (freeCanTipsCount <= 0) return false;
  setFreeTips(freeCanTipsCount - 1);
  return true;
}

void Campaign::saveTips() {
  showTips = false;
  rt::Record record(kSeenTips);
  // The constructor compares the next online count with this one, so the badge returns only for a
  // higher number.
  record.set("tip", tips_count);
  record.flush();
}

}  // namespace vorlo
