/*
 * Builds shapes of unit size whose vertices can still be adjusted to a bevel or a curve: a final
 * point is (anchor + offset * inset) * size. Boxes and ramps are put together face by face, while
 * the other shapes revolve an outline around the y axis. ShapeInset works out the inset for a
 * given size, and ShapeTriangles applies both to get a finished mesh.
 */
#include "engine/math/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float k_thinnest = 1e-6f;
constexpr int k_mostSides = 64;

using Vertex = UnitShape::Vertex;
using Index = std::uint32_t;

Index AddVertex(UnitShape& mesh, const Vertex& vertex)
{
    mesh.vertices.push_back(vertex);
    return static_cast<Index>(mesh.vertices.size() - 1);
}

/// Adds a convex polygon, wound to agree with its normals. Triangles without area, as at a pole, are left out.
void AddPolygon(UnitShape& mesh, const std::vector<Index>& corners)
{
    // Judged at a trial inset of 0.1, because the corners of a bevel can share one anchor and
    // would show no area without it.
    const auto at = [&](Index i) { return mesh.vertices[i].anchor + mesh.vertices[i].offset * 0.1f; };
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3).
        Index a = corners[0], b = corners[i - 1], c = corners[i];
        const Vec3 area = glm::cross(at(b) - at(a), at(c) - at(a));
        if (glm::length(area) < 1e-8f)
            continue;
        // Callers may list the corners either way round, as the normals settle the winding.
        if (glm::dot(area, mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal) < 0)
            std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

UnitShape MakeBox(bool bevelled)
{
    // Bit n of a corner's number is its side along axis n. It has a vertex for each of its three faces.
    UnitShape box;
    // Must match the order in which the loops below add vertices: corner 5 on axis 2 is vertex 17.
    const auto vertex = [](int corner, int axis) { return static_cast<Index>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = side[axis];
            // The offset draws the vertex inwards along the two other axes, so it stays on its own
            // face. For side (1, -1, 1) and axis 0 it is (0, 1, -1).
            AddVertex(box, {side * 0.5f, bevelled ? normal - side : Vec3(0), normal});
        }
        AddPolygon(box, {vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int w = 1 << axis, du = 1 << u, dv = 1 << v;
        // The two faces across this axis, walked round through u and v.
        for (const int c : {0, w})
            AddPolygon(box, {vertex(c, axis), vertex(c | du, axis), vertex(c | du | dv, axis), vertex(c | dv, axis)});
        // The four edges along this axis, each a strip between its u face and its v face. Without
        // a bevel the strips have no width and AddPolygon drops them, as it does the corner
        // triangles.
        for (const int c : {0, du, dv, du | dv})
            AddPolygon(box, {vertex(c, u), vertex(c, v), vertex(c | w, v), vertex(c | w, u)});
    }
    return box;
}

UnitShape MakeRamp()
{
    UnitShape ramp;
    // Corners are given on a cube from -1 to 1 and halved. Each face adds vertices of its own,
    // which keeps the edges sharp, and the zero offset means that no inset affects a ramp.
    const auto addFace = [&](Vec3 normal, std::initializer_list<Vec3> corners) {
        std::vector<Index> face;
        for (const Vec3& corner : corners)
            face.push_back(AddVertex(ramp, {corner * 0.5f, Vec3(0), glm::normalize(normal)}));
        AddPolygon(ramp, face);
    };
    addFace({0, 1, -1}, {{-1, -1, -1}, {1, -1, -1}, {1, 1, 1}, {-1, 1, 1}});
    addFace({0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}});
    addFace({0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}});
    for (const float x : {-1.0f, 1.0f})
        addFace({x, 0, 0}, {{x, -1, -1}, {x, -1, 1}, {x, 1, 1}});
    return ramp;
}

/// A point of a round shape's outline, each member as (distance from the axis, height).
struct ProfilePoint {
    Vec2 anchor, offset, normal;
};
using Profile = std::vector<ProfilePoint>;

/// The direction `step` of `steps` half-turn parts up from straight down; exact at the poles, so that they close.
Vec2 Meridian(int step, int steps)
{
    // The remainder brings a full turn back to exactly 0, so a torus's tube closes on its first
    // point.
    const float angle = k_pi * static_cast<float>(step % (2 * steps)) / static_cast<float>(steps);
    return {step % steps == 0 ? 0 : std::sin(angle), -std::cos(angle)};
}

Profile CylinderProfile(float taper, bool bevelled)
{
    // The wider end gets the radius 0.5: a taper of 2 gives 0.25 below and 0.5 above, a taper of
    // 0.5 the reverse.
    const Vec2 bottom(0.5f / std::max(taper, 1.0f), -0.5f), top(bottom.x * taper, 0.5f);
    const Vec2 side = glm::normalize(Vec2(1, bottom.x - top.x)), up(0, 1), flush(0);
    // At taper 0 the top ring lies on the axis, and an inward offset would carry it across to the
    // other side.
    const float bevel = bevelled && taper > 0 ? 1 : 0;
    const Vec2 inwards(-bevel, 0), along = (top - bottom) * bevel;
    // Each rim appears twice, once with the cap's normal and once with the side's; the strip
    // between them is the bevel.
    return {{{0, -0.5f}, flush, -up}, {bottom, inwards, -up}, {bottom, along, side},
            {top, -along, side},      {top, inwards, up},     {{0, 0.5f}, flush, up}};
}

Profile RoundProfile(Shape shape, int bands)
{
    Profile profile;
    const auto addArc = [&](int first, int last, Vec2 anchor) {
        // Taking twice the anchor off makes the point land on Meridian / 2 at an inset of 0.5. A
        // smaller inset shrinks the arc towards its anchor, while the outermost points stay at the
        // edge of the unit size.
        for (int step = first; step <= last; ++step)
            profile.push_back({anchor, Meridian(step, bands) - 2.0f * anchor, Meridian(step, bands)});
    };
    if (shape == Shape::Sphere) {
        addArc(0, bands, {0, 0});
    } else if (shape == Shape::Torus) {
        addArc(0, 2 * bands, {0.5f, 0});
    } else {
        // Both halves include the middle step, so the strip between their two rings forms the
        // straight wall.
        addArc(0, bands / 2, {0, -0.5f});
        addArc(bands / 2, bands, {0, 0.5f});
    }
    return profile;
}

UnitShape Revolve(const Profile& profile, int sides, bool faceted)
{
    UnitShape mesh;
    // Corners at 45 degrees need a radius of 0.5 * 1.41 to reach (0.5, 0.5).
    const float reach = sides == 4 ? std::numbers::sqrt2_v<float> : 1; // Four sides fill the size, like a box.
    const auto vertexAt = [&](const ProfilePoint& point, int side) {
        // The half step turns a flat face, not an edge, towards z. Wrapping `side` makes the last
        // column meet the first exactly.
        const float angle =
            2 * k_pi * (static_cast<float>(side % sides) + (faceted ? 0.5f : 0)) / static_cast<float>(sides);
        const auto turn = [&](Vec2 p, float by) {
            return Vec3(p.x * by * std::sin(angle), p.y, p.x * by * std::cos(angle));
        };
        return Vertex{turn(point.anchor, reach), turn(point.offset, reach), turn(point.normal, 1)};
    };
    // Smooth shapes share one grid of vertices, numbered ring * sides + side as the lookup below
    // expects. Faceted ones add four for each quad, so that each can have a flat normal.
    if (!faceted)
        for (const ProfilePoint& point : profile)
            for (int side = 0; side < sides; ++side)
                AddVertex(mesh, vertexAt(point, side));

    for (int ring = 0; ring + 1 < std::ssize(profile); ++ring) {
        for (int side = 0; side < sides; ++side) {
            std::vector<Index> quad;
            Vec3 normalSum(0);
            for (const auto& [r, s] :
                 {std::pair(ring, side), {ring, side + 1}, {ring + 1, side + 1}, {ring + 1, side}}) {
                quad.push_back(faceted ? AddVertex(mesh, vertexAt(profile[r], s)) : Index(r * sides + s % sides));
                normalSum += mesh.vertices[quad.back()].normal;
            }
            if (faceted)
                for (const Index corner : quad)
                    mesh.vertices[corner].normal = glm::normalize(normalSum);
            AddPolygon(mesh, quad);
        }
    }
    return mesh;
}

} // namespace

UnitShape MakeUnitShape(const ShapeForm& form, ShapeDetail detail)
{
    const bool fine = detail == ShapeDetail::Fine, faceted = form.sides >= 3;
    if (form.shape == Shape::Box)
        return MakeBox(fine);
    if (form.shape == Shape::Ramp)
        return MakeRamp();

    // Fewer than three sides means round, which gets a count by detail.
    const int sides = faceted ? std::min(form.sides, k_mostSides) : fine ? 24 : 12;
    // A cone is a cylinder with taper 0, and a negative taper is raised to that.
    if (form.shape == Shape::Cylinder || form.shape == Shape::Cone)
        return Revolve(CylinderProfile(form.shape == Shape::Cone ? 0 : std::max(form.taper, 0.0f), fine), sides,
                       faceted);

    // Kept even by the integer division, because a capsule splits its bands in half: 24 sides give
    // 12, 12 give 6 and 3 give 2.
    const int bands = form.shape == Shape::Torus ? (fine || faceted ? 4 : 2) : std::max(2, (sides + 2) / 4 * 2);
    UnitShape mesh = Revolve(RoundProfile(form.shape, bands), sides, faceted);
    mesh.normalsFollowInset = true;
    return mesh;
}

Vec3 ShapeInset(Shape shape, Vec3 size, float bevel)
{
    // Mirrored sizes count as positive, and the lower limit keeps the divisions below away from
    // zero.
    size = glm::max(glm::abs(size), Vec3(k_thinnest));
    const float width = std::min(size.x, size.z);
    switch (shape) {
    case Shape::Sphere:
        return Vec3(0.5f);
    case Shape::Capsule:
        // Keeps the caps round: size (1, 2, 1) gives 0.25, which is 0.5 high, as much as the
        // radius. When the shape is wider than tall the caps meet at 0.5.
        return {0.5f, 0.5f * std::min(width / size.y, 1.0f), 0.5f};
    case Shape::Torus: {
        // Half the height, but at most a quarter of the width, where the hole closes.
        const float tubeRadius = std::min(size.y / 2, width / 4);
        return {tubeRadius / size.x, 0.5f, tubeRadius / size.z};
    }
    default:
        // Dividing by the size gives the bevel the same width on every axis: 0.1 on a (2, 1, 1)
        // box is (0.05, 0.1, 0.1).
        return std::max(std::min(bevel, 0.15f * std::min(width, size.y)), k_thinnest) / size;
    }
}

TriangleMesh ShapeTriangles(const ShapeForm& form, Vec3 size)
{
    size = glm::max(glm::abs(size), Vec3(k_thinnest));
    const UnitShape unit = MakeUnitShape(form, ShapeDetail::Fine);
    // Flat-sided shapes get no inset, so their bevels collapse into sharp edges.
    const Vec3 inset = unit.normalsFollowInset ? ShapeInset(form.shape, size, 0) : Vec3(0);

    TriangleMesh mesh;
    for (const Vertex& vertex : unit.vertices) {
        mesh.positions.push_back((vertex.anchor + vertex.offset * inset) * size);
        // Normals divide by the stretch to stay perpendicular. On round shapes the curve is
        // stretched by size * inset: for a (1, 2, 1) capsule that is 0.5 on each axis, so its
        // normals keep their direction.
        mesh.normals.push_back(glm::normalize(vertex.normal / (unit.normalsFollowInset ? size * inset : size)));
    }
    for (std::size_t i = 0; i < unit.indices.size(); i += 3) {
        const Index* corner = &unit.indices[i];
        const Vec3 a = mesh.positions[corner[0]], b = mesh.positions[corner[1]], c = mesh.positions[corner[2]];
        // Only the indices are skipped, so a box still carries 24 vertices.
        if (a != b && b != c && c != a) // The bevels have closed up.
            mesh.indices.insert(mesh.indices.end(), corner, corner + 3);
    }
    return mesh;
}

} // namespace engine
