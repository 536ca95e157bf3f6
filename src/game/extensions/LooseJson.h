#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorlo {

/// A member of a JSON object from outside, where a number may as well come as a text.
struct JsonMember {
  std::string json;  ///< its JSON form
  std::string text;  ///< the content of a text; the JSON form of anything else

  std::string unquoted() const;
};
using JsonMembers = std::map<std::string, JsonMember>;

/// Nothing unless the text is a JSON object.
std::optional<JsonMembers> readJsonObject(std::string_view text);
/// Cut toward zero. What is not a number, or is too great for an int, reads as 0.
int looseInt(std::string_view text);

}  // namespace vorlo
