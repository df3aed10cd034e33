#pragma once

#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A component of which the loaded scenes hold one. A second copy destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// Empty when no active object carries a `T`: none is ever created.
    static Ref<T> instance()
    {
        if (!m_instance)
            m_instance = FindComponent<T>();
        return m_instance;
    }

protected:
    /// A duplicate lives to the end of the frame, so whatever an override does after this, it does there too.
    void OnCreate() override
    {
        if (instance() != this)
            Destroy(object());
    }

    static inline Ref<T> m_instance;
};

} // namespace VORDANE::Trellwick
