#pragma once

#include "engine/content/asset.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A set of an entity's tunables, authored as an asset.
template <class T>
class EntityStats : public Asset {
};

/// The sets that an entity can use. Tunables are read at the moment of use, so a change of set acts at once.
template <class T>
class EntityStatsManager : public Component {
public:
    std::vector<Ref<T>> stats;

    /// The first set, from the first frame on.
    Ref<T> current() const { return m_current; }

    /// An index out of range is ignored.
    void Change(int to)
    {
        if (to >= 0 && to < std::ssize(stats))
            m_current = stats[to];
    }

    /// An entity cannot run on a manager without a set, or with a gap in its list.
    bool usable() const
    {
        return !stats.empty() && std::ranges::all_of(stats, [](const T* set) { return set != nullptr; });
    }

protected:
    template <class Manager>
    static void DeclareStats(Declaration<Manager>& type)
    {
        type.Setting("stats", &Manager::stats);
        type.Property("current", &Manager::current);
        type.Call("Change", &Manager::Change);
    }

    void OnFirstFrame() override { Change(0); }

private:
    Ref<T> m_current;
};

} // namespace VORDANE::Trellwick
