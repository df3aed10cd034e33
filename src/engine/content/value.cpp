/*
 * Builds values and converts the numbers in them. Whole numbers are stored in 64 bits and real
 * ones as doubles, and AsInt goes through AsNumber, so a stored 3.0 reads as the int 3.
 */
#include "engine/content/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

double WithSameDigits(float value)
{
    // The shortest text that identifies the float is parsed again as a double: 0.1f becomes 0.1.
    // The plain conversion stays as the result if parsing fails.
    const std::string digits = fmt::format("{}", value);
    double result = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return result;
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : m_data(value) {}
Value::Value(int value) : m_data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : m_data(value) {}
Value::Value(float value) : m_data(WithSameDigits(value)) {}
Value::Value(double value) : m_data(value) {}
Value::Value(const char* value) : m_data(std::string(value)) {}
Value::Value(std::string value) : m_data(std::move(value)) {}
Value::Value(List value) : m_data(std::move(value)) {}
Value::Value(Record value) : m_data(std::move(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

std::optional<double> Value::AsNumber() const
{
    if (const auto* whole = std::get_if<std::int64_t>(&m_data))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&m_data))
        return *real;
    return std::nullopt;
}

std::optional<int> Value::AsInt() const
{
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = AsNumber();
    // NaN fails the first comparison and infinity the limits, so the cast only sees numbers that
    // fit; 2.5 gives nothing.
    if (number && *number == std::floor(*number) && *number >= Limits::min() && *number <= Limits::max())
        return static_cast<int>(*number);
    return std::nullopt;
}

const Value* Value::Find(std::string_view key) const
{
    // The search is linear, and of two equal keys the first counts.
    if (const Record* record = AsRecord())
        for (const Entry& entry : *record)
            if (entry.key == key)
                return &entry.value;
    return nullptr;
}

} // namespace engine
