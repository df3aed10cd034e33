/*
 * Turns the colliders of marked objects into a navigation mesh with Recast and answers path
 * queries on it with Detour. Build gathers walkable boxes as triangles, rasterizes them into a
 * grid of height spans, fills in the obstacles, and reduces what is left to polygons. The result
 * is kept in `m_detour`, which is set only when every stage has succeeded, so a null pointer means
 * that there is no mesh. FindPath reads that state and returns corner points lowered to the
 * ground.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/content/declaration.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Sizes the fixed arrays in FindPath. A route through more polygons is cut off there and ends on
// the last one that fits.
constexpr int k_maxPathPolygons = 512;
constexpr int k_maxQueryNodes = 4096;
constexpr unsigned short k_walkableFlag = 1;

/// The triangles of a marked collider's outside, each wound so that Recast sees its outward side as its top.
struct Triangles {
    // Three floats make a vertex and three indices a triangle, while `areas` has one entry per
    // triangle. Recast gets bare pointers, so these sizes must agree.
    std::vector<float> vertices;
    std::vector<int> indices;
    std::vector<unsigned char> areas;

    // Splits each face into two triangles and turns them outwards by testing their normal against
    // the direction from the box's centre, so a mirrored transform works too. For the top face of
    // an upright box, corners 2, 3, 7 give a normal pointing down; the test fails and the order
    // becomes 2, 7, 3, which points up.
    void AddBox(const std::array<Vec3, 8>& corners, Vec3 center)
    {
        // Corner i has bit 0 for +x, bit 1 for +y and bit 2 for +z.
        static constexpr int k_faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                              {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec3& corner : corners)
            vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
        for (const auto& face : k_faces) {
            // A face is a parallelogram, so the midpoint of two opposite corners is its centre.
            const Vec3 faceCenter = (corners[face[0]] + corners[face[2]]) * 0.5f;
            for (const std::array<int, 3> triangle :
                 {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
                const Vec3 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
                const bool outward = Dot(Cross(b - a, c - a), faceCenter - center) >= 0;
                indices.insert(indices.end(), {first + triangle[0], first + triangle[outward ? 1 : 2],
                                               first + triangle[outward ? 2 : 1]});
            }
        }
    }

    int count() const { return static_cast<int>(indices.size() / 3); }
};

// A box collider keeps its rotation, while any other collider is replaced by its axis-aligned
// bounds. Both branches number the corners as AddBox expects. The box uses halves because `size`
// is the full width, and the bounds use whole steps because extents already are half widths.
std::array<Vec3, 8> CornersOf(const Collider& collider)
{
    std::array<Vec3, 8> corners;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Transform& transform = collider.transform();
        for (int i = 0; i < 8; ++i) {
            const Vec3 sign{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
            corners[i] = transform.TransformPoint(box->center() + sign * box->size());
        }
    } else {
        const Bounds bounds = collider.bounds();
        for (int i = 0; i < 8; ++i)
            corners[i] = bounds.center + Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1) * bounds.extents;
    }
    return corners;
}

/// Fills the cells of an obstacle from its bottom to its top, wherever its middle height lies inside it, so that
/// nothing can be walked on inside it or on its floor.
void FillColumns(rcContext& context, rcHeightfield& field, const rcConfig& config, const Collider& obstacle)
{
    // Bounds are turned into cell numbers and clamped to the grid. With cells of 0.5 starting at
    // 10, an edge at 12.3 falls in cell 4.
    const Bounds bounds = obstacle.bounds();
    const auto cell = [&](float value, float origin, float size) { return static_cast<int>((value - origin) / size); };
    const int firstX = std::max(cell(bounds.min().x, config.bmin[0], config.cs), 0);
    const int lastX = std::min(cell(bounds.max().x, config.bmin[0], config.cs), config.width - 1);
    const int firstZ = std::max(cell(bounds.min().z, config.bmin[2], config.cs), 0);
    const int lastZ = std::min(cell(bounds.max().z, config.bmin[2], config.cs), config.height - 1);
    const auto bottom = static_cast<unsigned short>(std::max(cell(bounds.min().y, config.bmin[1], config.ch), 0));
    // The top is one past the cell that holds the highest point, so even a flat obstacle fills at
    // least one cell.
    const auto top = static_cast<unsigned short>(std::max(cell(bounds.max().y, config.bmin[1], config.ch) + 1, 1));
    for (int z = firstZ; z <= lastZ; ++z)
        for (int x = firstX; x <= lastX; ++x) {
            const Vec3 middle{config.bmin[0] + (x + 0.5f) * config.cs, bounds.center.y,
                              config.bmin[2] + (z + 0.5f) * config.cs};
            // Half a cell of tolerance also takes in columns whose middle lies just outside the
            // obstacle. Recast merges overlapping spans, and with a threshold of 1 the ground
            // keeps its walkable mark only if its top is no more than one cell below the
            // obstacle's.
            if (Distance(obstacle.ClosestPoint(middle), middle) < config.cs * 0.5f)
                rcAddSpan(&context, field, x, z, bottom, top, RC_NULL_AREA, 1);
        }
}

// Ties a Recast or Detour object to a scope, so that each early return in Build frees what was
// allocated.
template <class T, auto Free>
struct Owned {
    T* value;
    ~Owned() { Free(value); }
    T* operator->() const { return value; }
    operator T*() const { return value; }
};

} // namespace

struct NavMesh::Detour {
    // Members are destroyed in reverse order, so the query, which points into the mesh, goes
    // first.
    Owned<dtNavMesh, dtFreeNavMesh> mesh{dtAllocNavMesh()};
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;
};

void NavMeshSource::Declare(Declaration<NavMeshSource>& type)
{
    type.Setting("walkable", &NavMeshSource::walkable)
        .Tooltip("Off for islands and rocks, which only stand in the way.");
}
REGISTER_TYPE(NavMeshSource);

// Defined below Detour because deleting it through an owning pointer needs the complete type.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Declare(Declaration<NavMesh>& type)
{
    type.Setting("cellSize", &NavMesh::cellSize).Range(0.05f).Tooltip("Units.");
    type.Setting("cellHeight", &NavMesh::cellHeight).Range(0.05f).Tooltip("Units.");
    type.Setting("agentRadius", &NavMesh::agentRadius).Range(0).Tooltip("Units kept from obstacles.");
    type.Setting("agentHeight", &NavMesh::agentHeight).Range(0.1f);
    type.Setting("agentMaxClimb", &NavMesh::agentMaxClimb).Range(0);
    type.Setting("agentMaxSlope", &NavMesh::agentMaxSlope).Range(0, 89).Tooltip("Degrees.");
    type.Property("built", &NavMesh::built);
    type.Call("Build", &NavMesh::Build);
}
REGISTER_TYPE(NavMesh);

// Builds on demand, so a caller that runs before the mesh's first frame still gets one. The result
// is null without a NavMesh in the scene, and it may be unbuilt if Build failed; the next call
// then tries again.
Ref<NavMesh> NavMesh::Current()
{
    const Ref<NavMesh> mesh = FindComponent<NavMesh>();
    if (mesh && !mesh->built())
        mesh->Build();
    return mesh;
}

void NavMesh::OnFirstFrame()
{
    if (!built())
        Build();
}

bool NavMesh::built() const
{
    return m_detour != nullptr;
}

bool NavMesh::FitsTheGrid(Vec3 span) const
{
    // Compared as doubles, so that a span too large for a float's cell count still counts as too large.
    const double across = std::max(span.x, span.z) / static_cast<double>(cellSize);
    // A difference that overflowed to infinity is refused as well. A span of 300 by 120 at a cell
    // size of 0.5 counts as 600 cells, since the longer side decides.
    return std::isfinite(span.x) && std::isfinite(span.z) && across <= k_maxCellsAcross;
}

// Drops the old mesh first, so after a failure there is none, not an outdated one.
bool NavMesh::Build()
{
    m_detour.reset();

    Triangles triangles;
    std::vector<const Collider*> obstacles;
    // Starts inside out, so that the first corner sets both ends.
    Vec3 low{1e30f}, high{-1e30f};
    for (const Ref<NavMeshSource>& source : FindComponents<NavMeshSource>()) {
        for (const std::unique_ptr<Component>& component : source->object().components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->enabled())
                continue;
            const std::array<Vec3, 8> corners = CornersOf(*collider);
            for (const Vec3& corner : corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
            // Tested after each collider, obstacles included, so that the message names the object
            // that pushed the area over the limit, and before any grid is allocated.
            if (!FitsTheGrid(high - low)) {
                LogError("{}: its scale and collider size give a navigation area of {} by {} units, more than {} "
                         "cells across at {}'s cellSize of {}",
                         source->object().path(), high.x - low.x, high.z - low.z, k_maxCellsAcross, object().path(),
                         cellSize);
                return false;
            }
            // Obstacles wait in a list because they are written straight into the height grid,
            // which can't be sized until all corners are known.
            if (!source->walkable) {
                obstacles.push_back(collider);
                continue;
            }
            // Recast marks the triangles that are flat enough; the rest stay in the way.
            const int first = triangles.count();
            triangles.AddBox(corners, collider->bounds().center);
            // New entries start at 0, Recast's unwalkable area, and marking only raises those of
            // flat enough triangles. The resize must come before the call below, which writes from
            // `first` on.
            triangles.areas.resize(triangles.count(), 0);
            rcContext context(false);
            rcMarkWalkableTriangles(&context, agentMaxSlope, triangles.vertices.data(),
                                    static_cast<int>(triangles.vertices.size() / 3), &triangles.indices[first * 3],
                                    triangles.count() - first, &triangles.areas[first]);
        }
    }
    if (triangles.count() == 0) {
        LogWarning("{} has no walkable marked colliders to build a navigation mesh from", object().path());
        return false;
    }

    rcContext context(false);
    rcConfig config{};
    config.cs = cellSize;
    config.ch = cellHeight;
    config.walkableSlopeAngle = agentMaxSlope;
    // Units become whole cells, rounded to the strict side. With cells of 0.5 each way, a height
    // of 1.8 needs 4 cells, a climb of 0.9 allows 1 and a radius of 0.6 keeps 2.
    config.walkableHeight = static_cast<int>(std::ceil(agentHeight / cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(agentMaxClimb / cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(agentRadius / cellSize));
    config.maxEdgeLen = static_cast<int>(40 / cellSize);
    config.maxSimplificationError = 1.3f;
    // Region areas count grid cells, not units: at a cell size of 0.5, 64 cells cover 16 square
    // units. A larger cell size therefore drops larger islands.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts no more than six vertices in a polygon.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = cellSize * 6;
    config.detailSampleMaxError = cellHeight;
    // Leaves two spare cells beyond the outermost corners, so that no collider's edge lies on the
    // border of the grid.
    const Vec3 margin{cellSize * 2, cellHeight * 2, cellSize * 2};
    const Vec3 gridLow = low - margin, gridHigh = high + margin;
    rcVcopy(config.bmin, &gridLow.x);
    rcVcopy(config.bmax, &gridHigh.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    const int vertexCount = static_cast<int>(triangles.vertices.size() / 3);
    // Each stage reads what the one before wrote, and `&&` stops at the first failure. Erosion
    // takes the agent's radius off the walkable area, which lets a path treat the agent as a
    // point.
    const bool meshed =
        rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                            config.ch) &&
        rcRasterizeTriangles(&context, triangles.vertices.data(), vertexCount, triangles.indices.data(),
                             triangles.areas.data(), triangles.count(), *solid, config.walkableClimb) &&
        [&] {
            // Obstacles go in after the ground, whose spans they must merge with, and before the
            // filters, which check steps and headroom against them. The lambda fits these calls,
            // which return nothing to test, into the chain.
            for (const Collider* obstacle : obstacles)
                FillColumns(context, *solid, config, *obstacle);
            rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
            rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
            return true;
        }() &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    // Recast can succeed and still leave no polygons, for instance when erosion removes all the
    // ground.
    if (!meshed || polygons->npolys == 0) {
        LogWarning("{} found nowhere to walk on its marked colliders", object().path());
        return false;
    }
    // Recast leaves the flags at zero, and the query filter accepts only polygons with the
    // walkable flag, so without this loop no search would find any.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_NULL_AREA ? 0 : k_walkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's measures in world units, unlike the cell counts in `config`.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    auto detour = std::make_unique<Detour>();
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogWarning("{} has too many polygons for one navigation tile; give it a larger cell size", object().path());
        return false;
    }
    // With this flag the mesh frees `data` itself once init has succeeded; after a failure the
    // buffer still has to be freed here.
    if (dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    if (dtStatusFailed(detour->query->init(detour->mesh, k_maxQueryNodes)))
        return false;
    detour->filter.setIncludeFlags(k_walkableFlag);
    m_detour = std::move(detour);
    return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it tight into
// corner points. The result is empty when there is no mesh or either end finds no polygon.
std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const
{
    if (!m_detour)
        return {};
    // Half the size of the search box: a radius and cell size of 0.5 each look 2 units to either
    // side. The start gets only this one try.
    const Vec3 extents{agentRadius * 2 + cellSize * 2, agentHeight * 2, agentRadius * 2 + cellSize * 2};
    dtPolyRef start = 0, end = 0;
    Vec3 startPoint, endPoint;
    dtNavMeshQuery& query = *m_detour->query;
    query.findNearestPoly(&from.x, &extents.x, &m_detour->filter, &start, &startPoint.x);
    // The destination may be far from the mesh, on land: look for the mesh round it in widening circles.
    for (float reach = 1; !end && reach < 1e4f; reach *= 4) {
        // The reach goes 1, 4, 16 and so on up to 4096; after that `end` is still 0 and the path
        // is empty.
        const Vec3 around = extents * reach;
        query.findNearestPoly(&to.x, &around.x, &m_detour->filter, &end, &endPoint.x);
    }
    if (!start || !end)
        return {};

    std::array<dtPolyRef, k_maxPathPolygons> path;
    int pathCount = 0;
    query.findPath(start, end, &startPoint.x, &endPoint.x, &m_detour->filter, path.data(), &pathCount,
                   k_maxPathPolygons);
    if (pathCount == 0)
        return {};
    // If the end can't be reached, Detour returns the way to the nearest polygon it found. The end
    // point is moved onto that polygon, so the path stops at its closest spot.
    if (path[pathCount - 1] != end)
        query.closestPointOnPoly(path[pathCount - 1], &endPoint.x, &endPoint.x, nullptr);

    std::array<Vec3, k_maxPathPolygons> corners;
    int cornerCount = 0;
    query.findStraightPath(&startPoint.x, &endPoint.x, path.data(), pathCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, k_maxPathPolygons);
    std::vector<Vec3> way;
    for (int i = 0; i < cornerCount; ++i)
        way.push_back(OnSurface(corners[i]));
    return way;
}

// Recast rounds the tops of spans up to whole cells, so mesh points stand above the collider. With
// a cell height of 0.2, a point at 1.2 comes down to 1.0.
Vec3 NavMesh::OnSurface(Vec3 meshPoint) const
{
    return meshPoint - Vec3(0, cellHeight, 0);
}

} // namespace engine
