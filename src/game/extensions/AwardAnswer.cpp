/*
 * Reads the redeem service's JSON answers into a description with tips, or into a failure text for
 * the player. A missing or unreadable level ends the reading with an empty result.
 */
#include "game/extensions/AwardAnswer.h"

#include "game/extensions/LooseJson.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

constexpr int kGeneralFailure = -1000;

/// The service nests objects as JSON texts inside texts.
std::optional<JsonMembers> nested(const std::optional<JsonMembers>& outer, const std::string& name) {
  // Takes a nested text and a plain object alike, since text holds the JSON form of anything but a
  // string.
  if (!outer || !outer->contains(name)) return {};
  return readJsonObject(outer->at(name).text);
}

}  // namespace

AwardGrant readAwardSuccess(const std::string& json) {
  auto answer = readJsonObject(json);
  if (answer) rt::log("redeem: " + (*answer)["status"].text + " " + (*answer)["message"].text);
  const auto detail = nested(answer, "detail");
  auto reward = nested(detail, "reward");
  // A reward can only come from a readable detail, so detail needs no check.
  if (!reward || !detail->contains("description")) return {};
  return {detail->at("description").unquoted(), looseInt((*reward)["hit"].json)};
}

std::optional<std::string> readAwardFailure(const std::string& json) {
  const auto answer = readJsonObject(json);
  if (!answer || !answer->contains("status")) return {};
  // Unquoted, -1000 and "-1000" read the same; this status needs no message.
  if (looseInt(answer->at("status").unquoted()) == kGeneralFailure) return "获取奖励失败";
  if (!answer->contains("message")) return {};
  return answer->at("message").unquoted();
}

}  // namespace vorlo
