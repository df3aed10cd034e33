#pragma once

#include "engine/content/value.h"

namespace engine {

/// Comments are allowed. On failure `error` says where and what was expected.
std::optional<Value> ParseJson(std::string_view text, std::string& error);

/// Compact, on one line. A number that is not finite is written as null.
std::string ToJson(const Value& value);

} // namespace engine
