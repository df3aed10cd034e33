#pragma once

#include "engine/content/codec.h"
#include "engine/scene/log.h"

namespace engine {
namespace detail {

template <class T>
inline constexpr bool k_isRef = false;
template <class T>
inline constexpr bool k_isRef<Ref<T>> = true;

template <class T>
bool IsEmpty(const T& value)
{
    if constexpr (requires { value.empty(); })
        return value.empty();
    else if constexpr (k_isRef<T> || std::same_as<T, Template>)
        return !value;
    else
        return false;
}

template <class T>
Instance Enter(T& value)
{
    if constexpr (DeclaredRecord<T>)
        return {&TypeOf<T>(), &value};
    else if constexpr (k_isRef<T>)
        return value ? InstanceOf(*value) : Instance{};
    else
        return {};
}

template <class T>
inline const ValueKind k_kind{
    typeid(T),
    []() -> std::shared_ptr<void> {
        return {new T(), [](void* value) { delete static_cast<T*>(value); }};
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* to, const Value& value, Reader& reader) { ReadValue(*static_cast<T*>(to), value, reader); },
    [](const void* from) { return WriteValue(*static_cast<const T*>(from)); },
    [](const void* value) { return IsEmpty(*static_cast<const T*>(value)); },
    [](void* value) { return Enter(*static_cast<T*>(value)); },
};

/// What a parameter or result is held as: `const std::string&` as a string, `Player&` as a Ref<Player>.
template <class T, class Plain = std::remove_cvref_t<T>>
using Held = std::conditional_t<std::is_base_of_v<Referable, Plain>, Ref<Plain>, Plain>;

template <class Parameter>
decltype(auto) Pass(const void* argument)
{
    const auto& held = *static_cast<const Held<Parameter>*>(argument);
    if constexpr (std::same_as<Held<Parameter>, std::remove_cvref_t<Parameter>>)
        return held;
    else
        return *held;
}

Member& AddMember(TypeInfo& type, const char* name, const ValueKind& kind, bool isSetting, const char* heading);
/// What every component has: `enabled`.
const TypeInfo& ComponentType();

} // namespace detail

/// What a class offers to content. Loading, wiring, calls by name, --watch and --describe all read it:
///
///     void Door::Declare(Declaration<Door>& type)
///     {
///         type.Requires<Collider>();
///         type.Setting("speed", &Door::speed).Range(0).Tooltip("Degrees per second.");
///         type.Setting("hinge", &Door::hinge).Required();
///         type.Property("isOpen", &Door::isOpen);
///         type.Call("Open", &Door::Open);
///     }
///     REGISTER_TYPE(Door);
template <class T>
class Declaration {
public:
    explicit Declaration(TypeInfo& type) : m_type(type)
    {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>)
            SetBase<Component>(detail::ComponentType());
    }

    /// Takes over everything that the base class declares.
    template <class B>
    void Base()
    {
        SetBase<B>(TypeOf<B>());
    }

    /// The settings that follow are described under it.
    void Heading(const char* heading) { m_heading = heading; }

    /// What content may give: a field, or a getter and its setter.
    template <class F, class C>
    requires std::is_object_v<F> Member& Setting(const char* name, F C::*field) { return AddField(name, field, true); }

    template <class R, class C, class A, class D>
    Member& Setting(const char* name, R (C::*get)() const, void (D::*set)(A))
    {
        return WithSetter(AddGetter(name, get, true), set);
    }

    /// What can be watched but not given: a field, a getter with or without its setter, or a function of `const T&`.
    /// Wiring can write to any setting or property that is a field or has a setter.
    template <class F, class C>
    requires std::is_object_v<F>
    void Property(const char* name, F C::*field) { AddField(name, field, false); }

    template <class R, class C>
    void Property(const char* name, R (C::*get)() const)
    {
        AddGetter(name, get, false);
    }

    template <class R, class C, class A, class D>
    void Property(const char* name, R (C::*get)() const, void (D::*set)(A))
    {
        WithSetter(AddGetter(name, get, false), set);
    }

    template <class Function>
    requires std::is_class_v<Function>
    void Property(const char* name, Function get) { AddGetter(name, get, false); }

    /// What wiring and calls by name can call: a method, or a function whose first parameter is `T&`. Overloads are
    /// declared under the same name.
    template <class R, class C, class... A>
    void Call(const char* name, R (C::*method)(A...))
    {
        AddOperation<A...>(name, method);
    }

    template <class R, class C, class... A>
    void Call(const char* name, R (C::*method)(A...) const)
    {
        AddOperation<A...>(name, method);
    }

    template <class Function>
    requires std::is_class_v<Function>
    void Call(const char* name, Function function)
    {
        [&]<class R, class... A>(R (Function::*)(T&, A...) const) {
            AddOperation<A...>(name, function);
        }(&Function::operator());
    }

    /// Content must put a `C` on the same object.
    template <class C>
    void Requires()
    {
        Check([](T& self, Reader& reader) {
            if (!self.template GetComponent<C>())
                reader.Fault("needs a " + SimpleName(typeid(C)) + " on its object");
        });
    }

    /// A method or function that is given a Reader to report faults to, once all settings are filled without any.
    template <class Function>
    void Check(Function check)
    {
        m_type.checks.push_back([check](void* owner, Reader& reader) { std::invoke(check, Self(owner), reader); });
    }

private:
    static T& Self(void* owner) { return *static_cast<T*>(owner); }

    template <class B>
    void SetBase(const TypeInfo& base)
    {
        m_type.base = &base;
        m_type.toBase = [](void* owner) -> void* { return static_cast<B*>(&Self(owner)); };
    }

    template <class F, class C>
    Member& AddField(const char* name, F C::*field, bool isSetting)
    {
        Member& member = detail::AddMember(m_type, name, detail::k_kind<F>, isSetting, m_heading);
        member.locate = [field](void* owner) -> void* { return &(Self(owner).*field); };
        return member;
    }

    template <class Getter>
    Member& AddGetter(const char* name, Getter get, bool isSetting)
    {
        using F = detail::Held<std::invoke_result_t<Getter, T&>>;
        Member& member = detail::AddMember(m_type, name, detail::k_kind<F>, isSetting, m_heading);
        member.get = [get](void* owner, void* to) { *static_cast<F*>(to) = std::invoke(get, Self(owner)); };
        return member;
    }

    template <class A, class D>
    static Member& WithSetter(Member& member, void (D::*set)(A))
    {
        member.set = [set](void* owner, const void* from) { (Self(owner).*set)(detail::Pass<A>(from)); };
        return member;
    }

    template <class... A, class Function>
    void AddOperation(const char* name, Function function)
    {
        const auto invoke = [function](void* owner, [[maybe_unused]] const void* const* arguments) {
            [&]<std::size_t... i>(std::index_sequence<i...>)
            {
                std::invoke(function, Self(owner), detail::Pass<A>(arguments[i])...);
            }
            (std::index_sequence_for<A...>());
        };
        m_type.operations.push_back({name, {&detail::k_kind<detail::Held<A>>...}, invoke});
    }

    TypeInfo& m_type;
    const char* m_heading = "";
};

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo type = [] {
        TypeInfo declared{SimpleName(typeid(T))};
        Declaration<T> declaration(declared);
        if constexpr (std::derived_from<T, Referable> && std::is_default_constructible_v<T>)
            declared.create = []() -> std::unique_ptr<Referable> { return std::make_unique<T>(); };
        T::Declare(declaration);
        return declared;
    }();
    return type;
}

} // namespace engine

/// Makes a component or asset class known to content by its simple name.
#define REGISTER_TYPE(Type)                                                                                            \
    [[maybe_unused]] static const bool k_registered##Type =                                                            \
        (::engine::RegisterType(typeid(Type), ::engine::TypeOf<Type>()), true)
