#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Stands for a parameter's name, in every controller alike.
enum class AnimatorId : std::uint64_t {};

/// FNV-1a.
constexpr AnimatorId ToAnimatorId(std::string_view name)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return AnimatorId{hash};
}

} // namespace engine
