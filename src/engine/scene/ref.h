#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// The base of everything a Ref can point at: objects, components and assets. Each holds a cell that outlives it and
/// counts its tenants, so a Ref tells with one comparison whether its own target still lives there.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

private:
    template <class>
    friend class Ref;

    std::uint64_t* m_generation;
};

/// Throws; the engine catches it where it called the hook, and logs which object and component it was.
[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

/// A handle that reads as empty once its target is destroyed. It converts to a plain pointer, null when empty, which
/// is how it is tested and compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : m_target(target)
    {
        if (target) {
            m_cell = static_cast<const Referable*>(target)->m_generation;
            m_generation = *m_cell;
        }
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get())
    {
    }

    T* get() const { return m_cell && *m_cell == m_generation ? m_target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = get();
        if (!target)
            ThrowEmptyReference(typeid(T));
        return *target;
    }

    /// Empty unless the target is an `Other`.
    template <class Other>
    Ref<Other> As() const
    {
        return dynamic_cast<Other*>(get());
    }

private:
    T* m_target = nullptr;
    const std::uint64_t* m_cell = nullptr;
    std::uint64_t m_generation = 0;
};

} // namespace engine
