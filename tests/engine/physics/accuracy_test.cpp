// Our exact geometry against answers reached another way: Bullet's distance between hulls with a plain bisection for
// casts, and a search through directions for penetration.
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "support/world_fixture.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

using namespace engine;

namespace {

constexpr double k_tolerance = 1e-4;

// The order matters: the tests cast trial numbers to this type, % 5 for all the kinds and % 3 for
// the first three, the ones tried for penetration.
enum class Kind { Box, Sphere, Capsule, Ramp, Cone };

btVector3 Exact(glm::dvec3 v)
{
    return {v.x, v.y, v.z};
}

/// Everything within `radius` of the convex hull of some points.
struct Blob {
    // In world space. One point makes a sphere, two make a capsule, and corners with a radius of 0
    // make a box, ramp or cone.
    std::vector<btVector3> points;
    double radius = 0;

    // `direction` must have unit length, since the radius is added as it is. Points at (0, 1, 0)
    // and (0, -1, 0) with a radius of 0.5 reach 1.5 along up.
    double ExtentAlong(const btVector3& direction) const
    {
        double farthest = -HUGE_VAL;
        for (const btVector3& point : points)
            farthest = std::max(farthest, point.dot(direction));
        return farthest + radius;
    }
};

/// The gap between two blobs as the first is moved.
class Gap {
public:
    Gap(const Blob& mover, const Blob& target) : m_radii(mover.radius + target.radius)
    {
        // Both hulls are shifted by the target's first point. That leaves the gap as it was but
        // keeps the coordinates small, for targets lie up to 490 from the origin on each axis. The
        // target therefore needs at least one point.
        for (auto [hull, blob] : {std::pair(&m_mover, &mover), std::pair(&m_target, &target)}) {
            hull->setMargin(0);
            for (const btVector3& point : blob->points)
                hull->addPoint(point - target.points.front());
        }
    }

    // The hulls hold the bare points, and both radii come off at the end. Once the hulls
    // themselves overlap their distance counts as 0, so the answer stops at -m_radii and does not
    // tell how deep the overlap is.
    double At(const btVector3& offset) const
    {
        // Bullet's search now and then gives up early, which can only make the distance too long.
        const btTransform moved(btQuaternion::getIdentity(), offset), still = btTransform::getIdentity();
        double distance = HUGE_VAL;
        for (const btVector3& guess : {btVector3(1, 0, 0), btVector3(-1, 2, 1), btVector3(-1, -2, -3)}) {
            btGjkEpaSolver2::sResults result;
            const bool apart = btGjkEpaSolver2::Distance(&m_mover, moved, &m_target, still, guess, result);
            distance = std::min(distance, apart ? result.distance : 0);
        }
        return distance - m_radii;
    }

    /// The travel at which the gap is least.
    double Narrowest(const btVector3& direction, double length) const
    {
        // Along a straight path the gap between convex shapes is a convex function of the travel,
        // so comparing two inner points tells which outer third can be dropped. On a tie the far
        // third goes, which narrows a flat stretch of overlap towards its near end. A length of 16
        // takes 41 rounds.
        double low = 0, high = length;
        while (high - low > 1e-6) {
            const double third = (high - low) / 3;
            if (At(direction * (low + third)) <= At(direction * (high - third)))
                high -= third;
            else
                low += third;
        }
        return high;
    }

    /// The travel at which the gap closes, given one at which it is closed.
    double Closing(const btVector3& direction, double closed) const
    {
        // Takes the gap to be open at 0 and `closed` to be no farther than the narrowest place, so
        // that there is one crossing to find. It stays between `open` and `closed` in each round.
        double open = 0;
        while (closed - open > 1e-7) {
            const double middle = (open + closed) / 2;
            (At(direction * middle) > 1e-8 ? open : closed) = middle;
        }
        return closed;
    }

private:
    btConvexHullShape m_mover, m_target;
    double m_radii;
};

class AccuracyTest : public WorldTest {
protected:
    struct Target {
        Collider& collider;
        Blob blob;
    };

    Vec3 RandomVector(float least, float most)
    {
        return {random.Range(least, most), random.Range(least, most), random.Range(least, most)};
    }

    /// Of a random size and turn. One in three is not turned, which makes parallel faces and edges.
    Target Place(Kind kind, Vec3 position)
    {
        SceneObject& object = SceneObject::Create();
        object.transform().SetPositionAndRotation(position, random.Range(0, 3) == 0 ? k_noRotation
                                                                                    : FromEuler(RandomVector(0, 360)));
        const Vec3 size = RandomVector(0.3f, 4);
        // A sphere keeps this single point, its centre.
        std::vector<Vec3> points{k_zero};
        float radius = 0;
        if (kind == Kind::Box) {
            object.AddComponent<BoxCollider>().size(size);
            points = ShapeTriangles({Shape::Box}, size).positions;
        } else if (kind == Kind::Sphere) {
            object.AddComponent<SphereCollider>().radius(radius = size.x / 2);
        } else if (kind == Kind::Capsule) {
            CapsuleCollider& capsule = object.AddComponent<CapsuleCollider>();
            capsule.radius(radius = size.x / 4);
            // The height includes both caps. With size.x 2 and size.y 3 the radius is 0.5, the
            // height 4, and the points lie 1.5 above and below the centre.
            capsule.height(size.y + 2 * radius);
            points = {k_up * size.y / 2.0f, k_down * size.y / 2.0f};
        } else {
            MeshCollider& mesh = object.AddComponent<MeshCollider>();
            mesh.shape(kind == Kind::Ramp ? Shape::Ramp : Shape::Cone);
            mesh.sides(5);
            // Here the size goes in as the transform's scale while the points are made at full
            // size, so scaled meshes are tested too.
            object.transform().localScale(size);
            points = ShapeTriangles({mesh.shape(), mesh.sides()}, size).positions;
        }

        Blob blob{{}, radius};
        // Normalized again after widening, because a float quaternion has unit length only to
        // float precision, and the error would grow or shrink the blob.
        const glm::dquat rotation = glm::normalize(glm::dquat(object.transform().rotation()));
        for (const Vec3& point : points)
            blob.points.push_back(Exact(glm::dvec3(position) + rotation * glm::dvec3(point)));
        return {*object.GetComponent<Collider>(), blob};
    }

    /// The shortest move that parts the two: the best of many directions, each improved by ever smaller nudges.
    double ShortestWayOut(const Blob& a, const Blob& b)
    {
        // Each direction tried gives a move that is long enough, so the result may be a little too
        // long but, rounding aside, not too short. A start gets 159 nudges, and there are several
        // starts because one can settle in a local minimum.
        double shortest = HUGE_VAL;
        for (int start = 0; start < 12; ++start) {
            btVector3 direction = Exact(RandomVector(-1, 1)).normalized();
            for (float nudge = 1; nudge > 1e-5f; nudge *= 0.93f) {
                const btVector3 other = (direction + Exact(RandomVector(-nudge, nudge))).normalized();
                if (WayOut(a, b, other) < WayOut(a, b, direction))
                    direction = other;
            }
            shortest = std::min(shortest, WayOut(a, b, direction));
        }
        return shortest;
    }

    // How far `a` must go along the unit `direction` to clear `b`. Take spheres of radius 1, `a`
    // at x = 1 and `b` at 0, moving along +x: `b` reaches 1, `a` reaches back to 0, so the move is
    // 1. It is negative if `a` is already clear that way.
    static double WayOut(const Blob& a, const Blob& b, const btVector3& direction)
    {
        return b.ExtentAlong(direction) + a.ExtentAlong(-direction);
    }

    // GoogleTest builds a new fixture for each test, so both start from this seed and repeat their
    // trials whatever ran before.
    Random random{7};
};

} // namespace

TEST_F(AccuracyTest, CastsStopWhereTheGapCloses)
{
    constexpr float k_length = 16;
    int hits = 0, misses = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE(trial);
        const Vec3 position = RandomVector(-490, 490);
        const auto [collider, blob] = Place(static_cast<Kind>(trial % 5), position);

        // Rays, spheres and capsules by turns, aimed near a corner or an edge of the target.
        const auto anyPoint = [&] { return blob.points[random.Range(0, static_cast<int>(blob.points.size()))]; };
        // In about half the trials the integer draw is 0 and the aim is exactly a corner.
        const btVector3 aim = anyPoint().lerp(anyPoint(), random.Range(0, 2) * random.Range(0.0f, 1.0f));
        const float radius = trial % 3 == 0 ? 0 : random.Range(0.1f, 1.0f);
        const Vec3 half = trial % 3 < 2 ? k_zero : trial % 2 ? k_up * 0.5f : RandomVector(-0.7f, 0.7f);
        const Vec3 direction = trial % 7 == 0 ? k_down : Normalized(RandomVector(-1, 1));
        const Vec3 start = Vec3(aim.x(), aim.y(), aim.z()) + RandomVector(-0.8f, 0.8f) - direction * 10.0f;
        const Vec3 a = start + half, b = start - half;
        const Hit hit = radius == 0 ? Physics::Raycast(start, direction, k_length)
                                    : Physics::CapsuleCast(a, b, radius, direction, k_length);
        // The object stays in the world, so its collider goes off before the next trial's cast,
        // and ahead of the `continue` below.
        collider.enabled(false);

        const Gap gap({{Exact(a), Exact(b)}, radius}, blob);
        const btVector3 heading = Exact(direction).normalized();
        const double narrowest = gap.Narrowest(heading, k_length), least = gap.At(heading * narrowest);
        // A ray that goes right through has a least gap of exactly 0, having no radius to take
        // off, so 0 is a hit and must not be skipped.
        if (least != 0 && std::abs(least) < k_tolerance)
            continue; // A graze may go either way.

        ASSERT_EQ(bool(hit), least <= 0);
        ++(hit ? hits : misses);
        if (hit) {
            EXPECT_NEAR(hit.distance, gap.Closing(heading, narrowest), k_tolerance);
            // The plane through the point touches the target, and the cast shape from the other side.
            const btVector3 normal = Exact(hit.normal), point = Exact(hit.point - position) + Exact(position);
            const Blob arrived{{Exact(a) + heading * hit.distance, Exact(b) + heading * hit.distance}, radius};
            EXPECT_NEAR(blob.ExtentAlong(normal), point.dot(normal), k_tolerance);
            EXPECT_NEAR(-arrived.ExtentAlong(-normal), point.dot(normal), k_tolerance);
        }
    }
    // Without these two counts the test could pass with nearly every trial skipped.
    EXPECT_GT(hits, 900);
    EXPECT_GT(misses, 150);
}

TEST_F(AccuracyTest, PenetrationIsTheShortestWayOut)
{
    int overlaps = 0;
    for (int trial = 0; trial < 270; ++trial) {
        SCOPED_TRACE(trial);
        const Vec3 position = RandomVector(-490, 490);
        // The two remainders run through all nine pairs of kinds, 30 trials each.
        const Target a = Place(static_cast<Kind>(trial % 3), position + RandomVector(-1.6f, 1.6f));
        const Target b = Place(static_cast<Kind>(trial / 3 % 3), position);
        const Transform &poseA = a.collider.transform(), &poseB = b.collider.transform();
        const std::optional<Penetration> found = Physics::ComputePenetration(
            a.collider, poseA.position(), poseA.rotation(), b.collider, poseB.position(), poseB.rotation());
        if (!found) {
            EXPECT_GE(Gap(a.blob, b.blob).At({0, 0, 0}), 0);
            // Shapes that are apart have a negative way out in some direction. The 0.02 allows for
            // a search that ends just short of it.
            EXPECT_LT(ShortestWayOut(a.blob, b.blob), 0.02);
            continue;
        }
        ++overlaps;
        // This checks the distance for the direction reported, and the next line that no direction
        // searched does better. Either alone would let a wrong answer through.
        EXPECT_NEAR(found->distance, WayOut(a.blob, b.blob, Exact(found->direction)), k_tolerance);
        EXPECT_LT(found->distance, ShortestWayOut(a.blob, b.blob) + k_tolerance);
    }
    EXPECT_GT(overlaps, 130);
}
