#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// The compiler spells the argument out in this function's name: "... [with auto value = Shape::Box; ...]" for an
/// enumerator, and "(Shape)9" for a number that is none.
template <auto value>
constexpr std::string_view EnumeratorName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

} // namespace detail

/// The names of an enum class's values 0 to 31, by number; empty where there is none.
template <class Enum>
inline constexpr auto k_enumNames = []<int... number>(std::integer_sequence<int, number...>)
{
    return std::array{detail::EnumeratorName<static_cast<Enum>(number)>()...};
}
(std::make_integer_sequence<int, 32>());

} // namespace engine
