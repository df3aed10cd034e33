/*
 * Finds a route by turning the roads into a graph of junctions, joining both ends to it and
 * searching for the shortest way between them. Route builds a fresh Network on each call, because
 * JoinNearest splits stretches and so changes it. Junctions are only ever appended, so the index
 * of one stays good while others are added.
 */
#include "engine/navigation/road_graph.h"

#include "engine/content/declaration.h"
#include "engine/scene/outlines.h"

#include <queue>

namespace engine {
namespace {

/// Points nearer to each other than this are one junction.
constexpr float k_joinDistance = 0.01f;

/// The roads as junctions and the straight stretches between them.
class Network {
public:
    explicit Network(const std::vector<RoadGraph::Line>& roads)
    {
        for (const RoadGraph::Line& road : roads)
            for (std::size_t i = 1; i < road.size(); ++i)
                Link(JunctionAt(road[i - 1]), JunctionAt(road[i]));
    }

    bool empty() const { return m_junctions.empty(); }
    Vec2 position(std::size_t junction) const { return m_junctions[junction].position; }

    /// Splits the nearest stretch with a junction at its nearest point.
    std::size_t JoinNearest(Vec2 point)
    {
        Vec2 nearest = position(0);
        // Both stay 0 when no stretch comes nearer than junction 0 itself; unlinking and linking 0
        // with 0 below then changes nothing.
        std::pair<std::size_t, std::size_t> ends;
        for (std::size_t a = 0; a < m_junctions.size(); ++a) {
            for (const std::size_t b : m_junctions[a].neighbours) {
                const Vec2 span = position(b) - position(a);
                // For a stretch from (0, 0) to (10, 0) and the point (4, 3) the fraction is 40 /
                // 100 = 0.4, so the foot is (4, 0). The span is never zero, as Link refuses to tie
                // a junction to itself and JunctionAt keeps junctions k_joinDistance apart.
                const Vec2 foot = position(a) + span * Clamp01(Dot(point - position(a), span) / LengthSquared(span));
                if (Distance(point, foot) < Distance(point, nearest)) {
                    nearest = foot;
                    ends = {a, b};
                }
            }
        }
        const std::size_t junction = JunctionAt(nearest);
        // When the nearest point is an end of the stretch, JunctionAt gives back that end: one
        // Link then does nothing and the other restores what Unlink took away.
        Unlink(ends.first, ends.second);
        Link(junction, ends.first);
        Link(junction, ends.second);
        return junction;
    }

    /// Empty when no roads connect the two.
    RoadGraph::Line ShortestWay(std::size_t from, std::size_t to) const
    {
        // The search spreads from the far end, so that following `next` walks the way forwards.
        using Candidate = std::pair<float, std::size_t>;
        std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
        std::vector<float> remaining(m_junctions.size(), HUGE_VALF);
        std::vector<std::size_t> next(m_junctions.size());
        remaining[to] = 0;
        open.emplace(0, to);
        // The junction with the least way left to `to` comes off first, so the way is final once
        // `from` is on top. Outdated entries may still be queued, but expanding one improves
        // nothing.
        while (!open.empty() && open.top().second != from) {
            const std::size_t here = open.top().second;
            open.pop();
            for (const std::size_t neighbour : m_junctions[here].neighbours) {
                const float length = remaining[here] + Distance(position(here), position(neighbour));
                if (length < remaining[neighbour]) {
                    remaining[neighbour] = length;
                    next[neighbour] = here;
                    open.emplace(length, neighbour);
                }
            }
        }
        if (open.empty())
            return {};

        RoadGraph::Line way{position(from)};
        for (std::size_t here = from; here != to; here = next[here])
            way.push_back(position(next[here]));
        return way;
    }

private:
    struct Junction {
        Vec2 position;
        std::vector<std::size_t> neighbours;
    };

    std::size_t JunctionAt(Vec2 point)
    {
        // A point takes the position of the first junction within reach, which is how roads with a
        // shared point come to meet.
        for (std::size_t i = 0; i < m_junctions.size(); ++i)
            if (Distance(position(i), point) < k_joinDistance)
                return i;
        m_junctions.push_back({point, {}});
        return m_junctions.size() - 1;
    }

    void Link(std::size_t a, std::size_t b)
    {
        if (a == b)
            return;
        m_junctions[a].neighbours.push_back(b);
        m_junctions[b].neighbours.push_back(a);
    }

    void Unlink(std::size_t a, std::size_t b)
    {
        std::erase(m_junctions[a].neighbours, b);
        std::erase(m_junctions[b].neighbours, a);
    }

    std::vector<Junction> m_junctions;
};

} // namespace

RoadGraph::Line RoadGraph::Route(Vec2 start, Vec2 goal) const
{
    Network network(roads);
    // Roads of fewer than two points add no junctions, and JoinNearest needs at least one.
    if (network.empty())
        return {start, goal};

    const std::size_t entry = network.JoinNearest(start);
    const std::size_t exit = network.JoinNearest(goal);
    const float offRoad = Distance(start, network.position(entry)) + Distance(network.position(exit), goal);
    // With a road along z = 3 and ends at (0, 0) and (10, 0), the part off the road is 3 + 3 = 6
    // against 10, so the road is used. Along z = 5 it would be 10, which is no gain, and the route
    // goes straight.
    Line route = offRoad < Distance(start, goal) ? network.ShortestWay(entry, exit) : Line();
    // An end that is on a road already is the way's own end.
    if (route.empty() || Distance(route.front(), start) >= k_joinDistance)
        route.insert(route.begin(), start);
    // For a straight line the route holds only the start by now, and this adds the goal unless the
    // two practically coincide.
    if (Distance(route.back(), goal) >= k_joinDistance)
        route.push_back(goal);
    return route;
}

void RoadGraph::OnDrawOutlines(Outlines& outlines)
{
    // The y of a map point is the world's z; the roads are drawn level, at this object's height.
    const auto inWorld = [height = transform().position().y](Vec2 point) { return Vec3(point.x, height, point.y); };
    for (const Line& road : roads)
        for (std::size_t i = 1; i < road.size(); ++i)
            outlines.Line(inWorld(road[i - 1]), inWorld(road[i]), k_white);
}

void RoadGraph::Declare(Declaration<RoadGraph>& type)
{
    type.Setting("roads", &RoadGraph::roads).Tooltip("Each a list of [x, z]. Roads meet where they share a point.");
}
REGISTER_TYPE(RoadGraph);

} // namespace engine
