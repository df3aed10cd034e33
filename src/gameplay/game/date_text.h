#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace VORDANE::Trellwick {

/// In UTC.
using Date = std::chrono::sys_seconds;

inline constexpr Date k_minimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

Date Now();

/// As slots store it, whatever the locale: MM/dd/yyyy HH:mm:ss.
std::string DateText(Date date);
/// The minimum date for a text that is not in the stored form.
Date ParseDate(std::string_view text);

/// In the device's time zone. The pattern's letters are y, M, d, H, h (the twelve-hour clock), m and s; repeating one
/// pads it with zeros, and fewer than three y give the year of the century.
std::string FormatLocalDate(Date date, std::string_view pattern);

} // namespace VORDANE::Trellwick
