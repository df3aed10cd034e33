/*
 * Keeps the tag texts in one place, so that code which sets a tag and code which tests it cannot
 * drift apart in spelling, and wraps the common tests on a collider.
 */
#pragma once

#include "engine/physics/collider.h"
#include "gameplay/core/vocabulary.h"

#include <string_view>

namespace VORDANE::Trellwick {

/// The tags that scene objects carry and contact rules test.
struct GameTags {
    // The views point at literals, which last as long as the program, so they may be kept without
    // copying.
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Hazard = "Hazard";
    static constexpr std::string_view Platform = "Platform";
    static constexpr std::string_view Pole = "Pole";
    static constexpr std::string_view Panel = "Panel";
    static constexpr std::string_view Spring = "Spring";
    static constexpr std::string_view Hitbox = "Hitbox";
    // The slash is part of the tag's text; nothing here splits it.
    static constexpr std::string_view SurfaceGrass = "Surface/Grass";
    static constexpr std::string_view SurfaceWood = "Surface/Wood";
    static constexpr std::string_view SurfaceMetal = "Surface/Metal";
    static constexpr std::string_view VolumeWater = "Volume/Water";
    static constexpr std::string_view InteractiveRail = "Interactive/Rail";
    static constexpr std::string_view GravityField = "Gravity Field";

    // Either tag is enough. Enemy::InitializeTag sets the second on its own object.
    static bool IsEntity(const Collider& collider) { return collider.CompareTag(Player) || collider.CompareTag(Enemy); }
    static bool IsHazard(const Collider& collider) { return collider.CompareTag(Hazard); }
    static bool IsPlatform(const Collider& collider) { return collider.CompareTag(Platform); }
};

} // namespace VORDANE::Trellwick
