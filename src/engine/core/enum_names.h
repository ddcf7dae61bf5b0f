#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of enumerators, for saved records, data files and analytics. Works for scoped enumerations
// with values from -1 to 30.
namespace engine {

namespace detail {

inline constexpr int lowestEnumerator = -1;

template <auto value>
constexpr std::string_view EnumeratorName() {
    // The signature reads "[with auto value = game::Mode::Name; ...", or "= (game::Mode)7;" for a gap.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("= ") + 2);
    text = text.substr(0, text.find_first_of(";]"));
    return text.front() == '(' ? std::string_view{} : text.substr(text.rfind(':') + 1);
}

template <typename E>
inline constexpr auto enumeratorNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{EnumeratorName<static_cast<E>(i + lowestEnumerator)>()...};
}
(std::make_integer_sequence<int, 32>{});

} // namespace detail

/// Empty for a number that no enumerator has.
template <typename E>
constexpr std::string_view NameOf(E value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - detail::lowestEnumerator);
    return index < detail::enumeratorNames<E>.size() ? detail::enumeratorNames<E>[index] : std::string_view{};
}

/// All enumerators, lowest first.
template <typename E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (std::size_t i = 0; i < detail::enumeratorNames<E>.size(); ++i)
        if (!detail::enumeratorNames<E>[i].empty())
            values.push_back(static_cast<E>(static_cast<int>(i) + detail::lowestEnumerator));
    return values;
}

template <typename E>
std::optional<E> ParseEnum(std::string_view name) {
    for (E value : EnumValues<E>())
        if (NameOf(value) == name)
            return value;
    return std::nullopt;
}

} // namespace engine
