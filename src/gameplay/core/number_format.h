#pragma once

#include <string>
#include <string_view>

namespace VORDANE::Trellwick {

/// Each 0 of the pattern is a digit that is always written: -7 with "000" is "-007", and 1234 is "1234". What stands
/// before and after the zeros is copied.
std::string FormatNumber(int value, std::string_view pattern);

} // namespace VORDANE::Trellwick
