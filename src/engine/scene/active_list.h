#pragma once

#include "engine/scene/ref.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The components that a service has work for, in creation order. A component adds itself, usually in its enable hook,
/// and drops out by itself once it is disabled or destroyed. Adding one twice lists it once.
template <class T>
class ActiveList {
public:
    void Add(T& component)
    {
        m_entries.emplace_back(component);
        m_tidy = false;
        // A list that is never walked, such as the renderers' in a headless run, must not grow for ever.
        if (m_walks == 0 && m_entries.size() > 2 * m_tidySize + 64)
            Tidy();
    }

    /// Calls `visit(T&)` on each. One that is added meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit visit)
    {
        Retain([&](T& component) {
            visit(component);
            return true;
        });
    }

    /// Like ForEach, and drops those for which `visit` returns false.
    template <class Visit>
    void Retain(Visit visit)
    {
        if (!m_tidy && m_walks == 0)
            Tidy();

        ++m_walks;
        for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
            T* component = m_entries[i];
            if (!component || !component->activeAndEnabled() || !visit(*component)) {
                m_entries[i] = nullptr;
                m_tidy = false;
            }
        }
        --m_walks;
    }

    /// It may still hold components that have dropped out since the last walk.
    bool empty() const { return m_entries.empty(); }

private:
    void Tidy()
    {
        std::erase_if(m_entries, [](const Ref<T>& entry) { return !entry || !entry->activeAndEnabled(); });
        const auto older = [](const Ref<T>& a, const Ref<T>& b) { return a->serial() < b->serial(); };
        if (!std::is_sorted(m_entries.begin(), m_entries.end(), older))
            std::sort(m_entries.begin(), m_entries.end(), older);
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end()), m_entries.end());
        m_tidySize = m_entries.size();
        m_tidy = true;
    }

    std::vector<Ref<T>> m_entries;
    std::size_t m_tidySize = 0;
    int m_walks = 0;
    bool m_tidy = true;
};

} // namespace engine
