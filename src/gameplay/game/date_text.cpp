/*
 * Turns dates into text and back. Both formatting functions break the time into calendar fields
 * and hand them to Format, which replaces runs of pattern letters with padded numbers. ParseDate
 * checks itself by formatting its result again, so it depends on DateText writing exactly the form
 * it reads.
 */
#include "gameplay/game/date_text.h"

#include "gameplay/core/number_format.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace VORDANE::Trellwick {
namespace {

std::optional<int> Field(const std::tm& time, char letter, std::size_t width)
{
    switch (letter) {
    case 'y':
        // For 2024, "yy" gives 24 and "yyyy" gives 2024.
        return width < 3 ? (time.tm_year + 1900) % 100 : time.tm_year + 1900;
    case 'M':
        return time.tm_mon + 1;
    case 'd':
        return time.tm_mday;
    case 'H':
        return time.tm_hour;
    case 'h':
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        return (time.tm_hour + 11) % 12 + 1;
    case 'm':
        return time.tm_min;
    case 's':
        return time.tm_sec;
    default:
        return std::nullopt;
    }
}

std::string Format(const std::tm& time, std::string_view pattern)
{
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of equal characters at the front. For the last run the search
        // finds nothing, and min brings the result down to what is left.
        const std::size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        if (const std::optional<int> field = Field(time, pattern.front(), width))
            text += FormatNumber(*field, std::string(width, '0'));
        else
            text += pattern.substr(0, width);
        // Every run is at least one character long, so the loop ends.
        pattern.remove_prefix(width);
    }
    return text;
}

} // namespace

Date Now()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::string DateText(Date date)
{
    const std::time_t seconds = date.time_since_epoch().count();
    return Format(*std::gmtime(&seconds), "MM/dd/yyyy HH:mm:ss");
}

Date ParseDate(std::string_view text)
{
    using namespace std::chrono;

    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // The shape has a 0 where a digit must stand. Past this test the conversions below meet digits
    // only and cannot throw.
    if (!std::ranges::equal(text, std::string_view("00/00/0000 00:00:00"), fits))
        return k_minimumDate;

    const auto number = [text](int at, int digits = 2) { return std::stoi(std::string(text.substr(at, digits))); };
    // The offsets are those of MM/dd/yyyy HH:mm:ss. The year 0000 passes the shape test and is
    // raised to the minimum on return.
    const Date date = sys_days(year(number(6, 4)) / number(0) / number(3)) + hours(number(11)) + minutes(number(14)) +
                      seconds(number(17));
    // A thirtieth of February, or a sixtieth minute, comes back as another text.
    return DateText(date) == text ? std::max(date, k_minimumDate) : k_minimumDate;
}

std::string FormatLocalDate(Date date, std::string_view pattern)
{
    const std::time_t seconds = date.time_since_epoch().count();
    const std::tm local = *std::localtime(&seconds);
    // No date comes before the minimum, which a game that never loaded a slot saves: west of universal time it would
    // turn into the last day of the year 0.
    if (local.tm_year + 1900 >= 1)
        return Format(local, pattern);
    // Formatted in UTC, with no shift of zone, so the year stays 1.
    const std::time_t minimum = k_minimumDate.time_since_epoch().count();
    return Format(*std::gmtime(&minimum), pattern);
}

} // namespace VORDANE::Trellwick
