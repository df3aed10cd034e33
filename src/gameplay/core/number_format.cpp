/*
 * Writes a whole number into a pattern, padding it to the pattern's first run of zeros.
 */
#include "gameplay/core/number_format.h"

#include <algorithm>
#include <cstdlib>

namespace VORDANE::Trellwick {

std::string FormatNumber(int value, std::string_view pattern)
{
    // Without a zero in the pattern both positions become its size, and the digits follow the
    // whole text.
    const std::size_t first = std::min(pattern.find('0'), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of('0', first), pattern.size());

    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < end - first)
        digits.insert(0, end - first - digits.size(), '0');
    return std::string(value < 0 ? "-" : "")
        .append(pattern.substr(0, first))
        .append(digits)
        .append(pattern.substr(end));
}

} // namespace VORDANE::Trellwick
