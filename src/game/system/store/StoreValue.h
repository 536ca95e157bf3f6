#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorlo {

template <class T>
using Rows = std::vector<std::vector<T>>;

/// An element of an untyped list: null, a Boolean, a number or a text.
using Cell = std::variant<std::monostate, bool, double, std::string>;
using NullableText = std::optional<std::string>;

/// What a store keeps under a key. The first alternative is null, which removes the key's row.
using StoreValue =
    std::variant<std::monostate, std::int64_t, double, std::string, std::vector<Cell>, Rows<Cell>,
                 std::vector<int>, Rows<int>, std::vector<unsigned>, Rows<unsigned>, std::vector<double>,
                 Rows<double>, std::vector<bool>, Rows<bool>, std::vector<NullableText>, Rows<NullableText>>;

/// A value as its row holds it. This is the format of players' saves: see docs/saves.md.
struct EncodedValue {
  std::string text;
  std::string tag;

  bool operator==(const EncodedValue&) const = default;
};

/// Nothing for null.
std::optional<EncodedValue> encode(const StoreValue& value);
/// Nothing when the tag is unknown. A plain value comes back as its text.
std::optional<StoreValue> decode(const EncodedValue& encoded);

/// Cuts a fraction toward zero; a text that is not a number reads as 0.
std::int64_t readInteger(std::string_view text);

}  // namespace vorlo
