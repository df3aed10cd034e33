/*
 * Keeps proxies in two trees: a packed one, rebuilt as a whole, for those that stay put, and a
 * loose one, changed leaf by leaf, for those that move. Place only queues a newcomer and Commit
 * puts it into a tree, so Commit must run before the proxy is searched for or removed.
 */
#include "engine/physics/broad_phase/proxy_index.h"

#include <utility>

namespace engine {
namespace {

/// Room round a moving proxy's leaf. More means fewer changes to the tree, and more false leads in it.
constexpr double k_leeway = 0.4;

btDbvtVolume LeafVolume(const geometry::Aabb& bounds)
{
    const auto [min, max] = bounds.Grown(k_leeway);
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

} // namespace

void ProxyIndex::Place(Proxy& proxy)
{
    Proxy::Filing& filing = proxy.filing;
    if (filing.index != this) {
        filing = {.index = this, .member = m_members.size()};
        m_members.push_back(&proxy);
        m_arrivals.push_back(&proxy);
        return;
    }

    filing.moved = true;
    if (!filing.leaf) {
        Loosen(proxy);
    } else if (!BoundsOf(*filing.leaf).Contains(proxy.bounds)) {
        // With 0.4 of room, a move of 0.3 from where the leaf was made leaves the tree untouched,
        // and one of 0.5 ends up here.
        btDbvtVolume volume = LeafVolume(proxy.bounds);
        m_looseTree.update(filing.leaf, volume);
    }
}

void ProxyIndex::Commit()
{
    // Packing only after a fair share has arrived keeps its cost per arrival small, however large the scene.
    m_arrivalsSincePacking += m_arrivals.size();
    // With 100 packed slots the limit is 8 + 25 = 33, so the 34th arrival sets off a packing.
    if (m_arrivalsSincePacking > 8 + m_packed.size() / 4) {
        Pack();
    } else {
        for (Proxy* proxy : m_arrivals)
            Loosen(*proxy);
    }
    m_arrivals.clear();
    m_looseTree.optimizeIncremental(1);
}

void ProxyIndex::Remove(Proxy& proxy)
{
    TakeOutOfTrees(proxy);
    // The last member fills the gap, so its own record of its place has to follow.
    m_members.back()->filing.member = proxy.filing.member;
    m_members[proxy.filing.member] = m_members.back();
    m_members.pop_back();
    proxy.filing = {};
}

void ProxyIndex::Loosen(Proxy& proxy)
{
    TakeOutOfTrees(proxy);
    proxy.filing.leaf = m_looseTree.insert(LeafVolume(proxy.bounds), &proxy);
}

void ProxyIndex::TakeOutOfTrees(Proxy& proxy)
{
    if (proxy.filing.leaf)
        m_looseTree.remove(std::exchange(proxy.filing.leaf, nullptr));
    // The slot is emptied rather than erased, so the other proxies keep their slot numbers.
    if (proxy.filing.packed != Proxy::k_nowhere)
        m_packed[std::exchange(proxy.filing.packed, Proxy::k_nowhere)] = nullptr;
}

void ProxyIndex::Pack()
{
    std::vector<Proxy*> packed;
    std::vector<geometry::Aabb> bounds;
    for (Proxy* proxy : m_members) {
        // A proxy that moved since the last packing stays loose this time; if it then keeps still,
        // the next packing takes it in.
        if (std::exchange(proxy->filing.moved, false))
            continue;
        // Has to happen before the new slot number is stored, since it uses the old one to clear
        // m_packed.
        TakeOutOfTrees(*proxy);
        proxy->filing.packed = packed.size();
        packed.push_back(proxy);
        bounds.push_back(proxy->bounds);
    }
    m_packed = std::move(packed);
    m_packedTree = geometry::PackedTree(bounds);
    m_arrivalsSincePacking = 0;
}

} // namespace engine
