#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Color.h"

namespace rt {

/// Every piece between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// The runs of characters between blanks.
std::vector<std::string> words(std::string_view text);
/// Left to right, never searching what it has put in. An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
/// The characters of a UTF-8 text, each as a view into it.
std::vector<std::string_view> characters(std::string_view text);
/// Nothing unless the whole text is a number.
std::optional<double> toNumber(std::string_view text);
std::optional<int> toInt(std::string_view text);
/// Colours as "#rrggbb".
std::optional<Rgb> toColor(std::string_view text);
std::string hexColor(Rgb color);

}  // namespace rt
