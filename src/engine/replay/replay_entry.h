#pragma once

#include "engine/content/reader.h"

// The two halves of a replay's entry: when, and what. After a reported fault the results mean nothing.
namespace engine {

int ReadReplayFrame(const Value& entry, const Reader& reader);
std::function<void()> ReadReplayEffect(const Value& entry, const Reader& reader);

} // namespace engine
