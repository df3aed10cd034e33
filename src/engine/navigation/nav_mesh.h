#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Marks the colliders on its object as the ground of the scene's navigation mesh: their tops are
/// where agents may go, unless `walkable` is off, in which case they only stand in the way.
class NavMeshSource : public Component {
public:
    static void Declare(Declaration<NavMeshSource>& type);

    bool walkable = true;
};

/// The surface on which agents find their way, built from the scene's marked colliders in the scene's first frame,
/// behind its loading screen, or earlier when an agent asks first: a large sea takes a fifth of a second, which
/// would stall a frame of play. A box collider counts with its own turned box; any other collider with its world
/// bounds.
class NavMesh : public Component {
public:
    static void Declare(Declaration<NavMesh>& type);
    NavMesh();
    ~NavMesh() override;

    /// The scene's mesh, built now if it has not been yet; empty when the scene has none.
    static Ref<NavMesh> Current();

    /// Units. A smaller cell follows shores more closely and takes longer to build: the cells across the marked area
    /// grow with the square of its inverse.
    float cellSize = 1;
    float cellHeight = 0.2f;
    /// How far agents keep from whatever stands in their way.
    float agentRadius = 2;
    float agentHeight = 2;
    /// The highest step an agent takes.
    float agentMaxClimb = 0.5f;
    /// Degrees. Steeper ground is not walkable.
    float agentMaxSlope = 30;

    /// Builds again from the marked colliders as they are now. False when nothing walkable came of them.
    bool Build();
    bool built() const;

    /// The corners of the shortest way along the mesh, from the start to the end, both included; empty when either is
    /// off the mesh. When the end cannot be reached the way ends as near to it as the mesh allows.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Detour;

    /// The most cells that the grid may have along either side: 2048 × 2048 cells take about 100 MB to build. A
    /// scaled up source could otherwise ask for more memory than there is.
    static constexpr double k_maxCellsAcross = 2048;

    void OnFirstFrame() override;
    /// The marked area, `span` units across, fits the grid at this cell size.
    bool FitsTheGrid(Vec3 span) const;

    /// Recast lays its polygons on the top of the cell above the ground that they stand for.
    Vec3 OnSurface(Vec3 meshPoint) const;

    std::unique_ptr<Detour> m_detour;
};

} // namespace engine
