/*
 * Turns JSON from outside into members that keep both their JSON form and their plain text, and
 * texts into ints.
 */
#include "game/extensions/LooseJson.h"

#include <nlohmann/json.hpp>

#include "game/system/store/StoreValue.h"
#include "runtime/core/Strings.h"

namespace vorlo {

std::string JsonMember::unquoted() const { return rt::replaceAll(json, "\"", ""); }

std::optional<JsonMembers> readJsonObject(std::string_view text) {
  const auto object = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A failed parse gives a discarded value, which is no object either.
  if (!object.is_object()) return {};
  JsonMembers members;
  for (const auto& [name, value] : object.items()) {
    members[name] = {value.dump(), value.is_string() ? value.get<std::string>() : value.dump()};
  }
  return members;
}

int looseInt(std::string_view text) {
  const std::int64_t number = readInteger(text);
  // 3000000000 fits 64 bits but not an int, so it gives 0.
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace vorlo
