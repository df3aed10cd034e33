/*
 * Holds the part of Declaration that needs no template, and declares the scene's built-in classes
 * to content. AddMember is what each Declaration<T> calls to append a setting or property, while
 * ComponentType supplies the base that derived components are linked to. The registrations run
 * while the program's statics are set up.
 */
#include "engine/content/declaration.h"

namespace engine {

Member& detail::AddMember(TypeInfo& type, const char* name, const ValueKind& kind, bool isSetting, const char* heading)
{
    // The kind is kept by address, so it must outlive the type; those from k_kind last as long as
    // the program. The caller fills in how the member is reached through the returned reference,
    // and should be done with it before adding another, which may move the members.
    Member& member = type.members.emplace_back(Member{name, &kind, isSetting});
    member.heading = heading;
    return member;
}

// The scene's own classes are declared here, since they know nothing of content.

const TypeInfo& detail::ComponentType()
{
    // Built on first use, so it is ready even for a registration in another source file that runs
    // earlier. It must be static, because derived types keep its address as their base.
    static const TypeInfo type = [] {
        TypeInfo declared{"Component"};
        // The name is overloaded: the const method is matched as the getter, the one with a
        // parameter as the setter. Declaration<Component> sets no base, or this function would
        // call itself while building its own static.
        Declaration<Component>(declared).Setting("enabled", &Component::enabled, &Component::enabled);
        return declared;
    }();
    return type;
}

void SceneObject::Declare(Declaration<SceneObject>& type)
{
    // A property, so content can't give it, but wiring can write it because it has a setter.
    type.Property("active", &SceneObject::active, &SceneObject::active);
}
REGISTER_TYPE(SceneObject);

void Transform::Declare(Declaration<Transform>& type)
{
    type.Property("position", &Transform::position, &Transform::position);
    type.Property("eulerAngles", &Transform::eulerAngles, &Transform::eulerAngles);
    type.Property("localPosition", &Transform::localPosition, &Transform::localPosition);
    type.Property("localRotation", &Transform::localRotation, &Transform::localRotation);
    type.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::localEulerAngles);
    type.Property("localScale", &Transform::localScale, &Transform::localScale);
    type.Property("up", &Transform::up, &Transform::up);
    type.Property("forward", &Transform::forward, &Transform::forward);
}
REGISTER_TYPE(Transform);

} // namespace engine
