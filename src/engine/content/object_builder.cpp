/*
 * Builds scene objects from parsed records in two phases. AddRoot and AddCopyOf walk the records
 * depth first through Apply, which makes objects and components at once but only notes component
 * settings and "set" entries. Finish then works the "set" entries into those notes, fills the
 * components from them, and checks those that read without a fault. The notes point into the
 * records, so these must stay alive until Finish returns. Faults gather in the shared Loading
 * instead of being thrown, and the walk goes on past them.
 */
#include "engine/content/object_builder.h"

#include "engine/content/address.h"
#include "engine/content/codec.h"
#include "engine/content/library.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Templates that hold several copies of one another multiply; these stop them before memory or the stack runs out.
constexpr std::size_t k_maxObjects = 500'000;
constexpr int k_maxDepth = 100;

// When AsInt gives nothing, -1 stands in and fails the range test, so it ends in the same fault as
// a negative layer, and the object keeps the layer it had. The message spells the limit out and
// has to change along with k_layerCount.
void ReadLayer(SceneObject& object, const Value& value, Reader& reader)
{
    if (const int layer = value.AsInt().value_or(-1); layer >= 0 && layer < k_layerCount)
        object.layer = layer;
    else
        reader.Expected("a layer from 0 to 31", value);
}

// For properties that are written through a setter. T is deduced from the setter's parameter and
// is also the type of the local variable, so the setter must take its parameter by value.
template <class Owner, class T>
void ReadThrough(Owner& owner, void (Owner::*set)(T), const Value& value, Reader& reader)
{
    T read{};
    ReadValue(read, value, reader);
    // A setter may refuse a value by throwing. Caught here, that becomes a fault at the value's
    // place, and reading goes on.
    try {
        (owner.*set)(read);
    } catch (const std::exception&) {
        reader.Expected("smaller numbers", value);
    }
}

/// Reads one of the keys that describe the object itself. False if `key` is none of them.
bool ReadOwnKey(SceneObject& object, std::string_view key, const Value& value, Reader& reader)
{
    if (key == "tag")
        ReadValue(object.tag, value, reader);
    else if (key == "layer")
        ReadLayer(object, value, reader);
    else if (key == "static")
        ReadValue(object.isStatic, value, reader);
    else if (key == "active")
        ReadThrough(object, &SceneObject::active, value, reader);
    else if (key == "position")
        ReadThrough(object.transform(), &Transform::localPosition, value, reader);
    else if (key == "rotation")
        ReadThrough(object.transform(), &Transform::localRotation, value, reader);
    else if (key == "scale")
        ReadThrough(object.transform(), &Transform::localScale, value, reader);
    else
        return false;
    // True even if the value was faulty: the key is known, and its fault has been reported
    // already.
    return true;
}

/// Follows dots through plain records, but not through references: those lead to somebody else's settings.
BoundMember FindNestedMember(Instance instance, std::string_view names)
{
    // In "playerEvents.OnJump" the dot is at 12, so "playerEvents" is looked up here and "OnJump"
    // inside it by the recursion. Without a dot, the whole text is the one name.
    const std::size_t dot = names.find('.');
    const BoundMember first = FindMember(instance, names.substr(0, dot));
    if (dot == names.npos || !first)
        return first;
    const Instance inner =
        first.member->locate ? first.member->kind->enter(first.member->locate(first.owner)) : Instance{};
    // An inner instance with an owner is one that a reference leads to. The empty result makes
    // Fill report that there is no such setting.
    return inner.owner ? BoundMember{} : FindNestedMember(inner, names.substr(dot + 1));
}

} // namespace

void ObjectBuilder::AddRoot(const Value& node, const std::string& file)
{
    // The root lands at the old size, with its descendants behind it. If the limit on objects was
    // reached, nothing was added and there is no root to note.
    const std::size_t index = m_objects.size();
    AddChild(node, nullptr, file);
    if (index < m_objects.size())
        m_loading.newRoots.push_back(m_objects[index].get());
}

// In a fresh builder the copy's root becomes the first object, which Instantiate relies on.
void ObjectBuilder::AddCopyOf(const Template& original, Ref<Transform> parent, const Reader& asker)
{
    if (SceneObject* object = AddObject(parent, asker))
        ApplyTemplate(original.name, *object, asker);
}

SceneObject* ObjectBuilder::AddObject(Transform* parent, const Reader& asker)
{
    if (m_objects.size() >= k_maxObjects)
        return nullptr;
    SceneObject& object = *m_objects.emplace_back(std::make_unique<SceneObject>(""));
    object.transform().SetParent(parent, Keep::LocalPose);
    // Reported once, by the object that reaches the limit. Later calls return null silently, so a
    // runaway template does not also flood the list of faults.
    if (m_objects.size() == k_maxObjects)
        asker.Fault("there are too many objects");
    return &object;
}

void ObjectBuilder::AddChild(const Value& node, Transform* parent, const std::string& file)
{
    if (SceneObject* object = AddObject(parent, Reader(m_loading, file)))
        Apply(node, *object, file);
}

// Runs once for an object's own record and again, on the same object, for each template that the
// record leads to. The template goes first, so that the record's own keys then overwrite what it
// set, while its components and children add to the template's.
void ObjectBuilder::Apply(const Value& node, SceneObject& object, const std::string& file)
{
    // The name comes first, for the messages. An instance's holds over its template's.
    if (const Value* name = node.Find("name"); name && name->AsText() && object.name.empty())
        object.name = *name->AsText();

    // Made anew at each use, because the object's path contains its name, which the template may
    // still supply.
    const auto readerHere = [&] { return Reader(m_loading, fmt::format("{}: {}", file, object.path())); };
    if (!node.AsRecord())
        return readerHere().Expected("an object", node);
    // Children and templates both count towards the depth. The early returns stand before the
    // increment, so that it stays in balance with the decrement at the end.
    if (m_depth >= k_maxDepth)
        return readerHere().Fault("is nested too deeply");
    ++m_depth;

    if (const Value* name = node.Find("template"); name && name->AsText())
        ApplyTemplate(*name->AsText(), object, readerHere().Inside("template"));

    const Reader here = readerHere();
    const Value::Record* overrides = nullptr;
    for (const auto& [key, value] : *node.AsRecord()) {
        Reader reader = here.Inside(key);
        if (key == "name" || key == "template") {
            if (!value.AsText())
                reader.Expected("a text", value);
        } else if (key == "set") {
            // Only remembered here: the entries may address children that this loop has yet to
            // make.
            if (!(overrides = value.AsRecord()))
                reader.Expected("an object of addresses and values", value);
        } else if ((key == "components" || key == "children") && !value.AsList()) {
            reader.Expected("a list", value);
        } else if (key == "components") {
            for (std::size_t i = 0; i < value.AsList()->size(); ++i)
                AddComponent((*value.AsList())[i], object, file, reader.Item(i));
        } else if (key == "children") {
            for (const Value& child : *value.AsList())
                AddChild(child, &object.transform(), file);
        } else if (!ReadOwnKey(object, key, value, reader)) {
            reader.Fault("an object has no such key");
        }
    }
    // After those of everything inside it, over which it holds.
    if (overrides)
        m_overrides.push_back({overrides, file, &object});
    --m_depth;
}

void ObjectBuilder::ApplyTemplate(const std::string& name, SceneObject& object, const Reader& asker)
{
    // If A holds B and B holds A, the open templates are A and B when A is asked for again. Two
    // copies side by side are fine, since the first is closed before the second opens.
    if (std::ranges::count(m_openTemplates, name) > 0)
        return asker.Fault(fmt::format("the template \"{}\" contains itself", name));

    const Library::Document* document = Service<Library>().Open(Folder::Templates, name, asker);
    if (!document)
        return;
    // A nameless copy is called after the last part of its template's name: "enemies/Slime" gives
    // "Slime". Without a slash, npos + 1 wraps to 0 and the whole name is used.
    if (object.name.empty() && !document->value.Find("name"))
        object.name = name.substr(name.rfind('/') + 1);

    m_openTemplates.push_back(name);
    Apply(document->value, object, document->label);
    m_openTemplates.pop_back();
}

void ObjectBuilder::AddComponent(const Value& node, SceneObject& object, const std::string& file, const Reader& reader)
{
    std::unique_ptr<Component> created = CreateTyped<Component>(node, "the name of a component type", reader);
    if (!created)
        return;
    if (typeid(*created) == typeid(Transform))
        return reader.Fault("every object has its Transform already; give it \"position\", \"rotation\" or \"scale\"");

    // The reference holds only until m_unfilled grows, which the loop below does not cause. The
    // component belongs to the object from here on, but its settings wait for Finish.
    Unfilled& unfilled = UnfilledFor(object.AddComponent(std::move(created)), file);
    for (const auto& [key, value] : *node.AsRecord())
        if (key != "type")
            unfilled.assignments.push_back({key, &value, file, &object, false});
}

void ObjectBuilder::Override(const Value::Entry& entry, const Overrides& overrides)
{
    const std::string& address = entry.key;
    Reader reader(m_loading, fmt::format("{}: {}.set[\"{}\"]", overrides.file, overrides.holder->path(), address),
                  overrides.holder);

    // Only as far as the component: its members are not filled yet.
    const std::size_t colon = address.rfind(':');
    // The search for the dot starts at the colon, so that dots in the path do not count.
    // "./Lamp:Light.color" has its colon at 6 and its dot at 12: "./Lamp:Light" is resolved, and
    // "color" is the member. Without a colon the whole address is resolved.
    const std::size_t dot = colon == address.npos ? colon : address.find('.', colon);
    const std::optional<Target> target = Resolve(std::string_view(address).substr(0, dot), reader);
    if (!target)
        return;
    if (!target->object->transform().IsWithin(overrides.holder->transform()))
        return reader.Fault("lies outside the object that sets it");
    // The address named a member directly, with no component in between. It is read at once, as
    // there are no assignments in which it could wait.
    if (!target->member.empty())
        return reader.ReadMember(FindMember(target->instance, target->member), entry.value);
    if (dot == address.npos)
        return reader.Fault("expected path:Type.member or path.active");

    const std::string member = address.substr(dot + 1);
    std::vector<Assignment>& assignments = UnfilledFor(*target->owner.As<Component>(), overrides.file).assignments;
    // The later value replaces the earlier one, which is then never read and cannot cause faults.
    // The new one goes to the end and brings its own holder, so that relative paths in it begin at
    // the object with the "set".
    std::erase_if(assignments, [&](const Assignment& earlier) { return earlier.member == member; });
    assignments.push_back({member, &entry.value, overrides.file, overrides.holder, true});
}

void ObjectBuilder::Fill(Unfilled& unfilled)
{
    const Instance instance = InstanceOf(*unfilled.component);
    const std::size_t faultsBefore = m_loading.faults.size();
    for (const Assignment& assignment : unfilled.assignments) {
        const Reader reader =
            ReaderFor(*unfilled.component, assignment.file, assignment.holder).Inside(assignment.member);
        const BoundMember target = FindNestedMember(instance, assignment.member);
        // A "set" reaches whatever is writable, while a component's own record may name only its
        // settings.
        if (target && (assignment.fromSet ? target.member->writable() : target.member->isSetting))
            reader.ReadMember(target, *assignment.value);
        else
            reader.Fault(fmt::format("{} has no such setting", instance.type->name));
    }
    unfilled.faulty = m_loading.faults.size() > faultsBefore;
}

// The order of the passes matters. Overrides edit the assignments and so precede filling, and
// checks wait until every component is filled, as they may look at others. The objects are moved
// out, so this can be called only once.
Scene::Objects ObjectBuilder::Finish()
{
    for (const Overrides& overrides : m_overrides)
        for (const Value::Entry& entry : *overrides.entries)
            Override(entry, overrides);
    for (Unfilled& unfilled : m_unfilled)
        Fill(unfilled);
    for (const Unfilled& unfilled : m_unfilled)
        if (!unfilled.faulty)
            ReaderFor(*unfilled.component, unfilled.file, &unfilled.component->object())
                .Check(InstanceOf(*unfilled.component));
    return std::move(m_objects);
}

ObjectBuilder::Unfilled& ObjectBuilder::UnfilledFor(Component& component, const std::string& file)
{
    // An index is kept and not a pointer, because the vector moves its elements as it grows. For a
    // component already known, emplace changes nothing and `file` is ignored.
    const auto [entry, isNew] = m_unfilledIndex.emplace(&component, m_unfilled.size());
    return isNew ? m_unfilled.emplace_back(Unfilled{&component, file}) : m_unfilled[entry->second];
}

Reader ObjectBuilder::ReaderFor(Component& component, const std::string& file, SceneObject* holder) const
{
    // Gives places such as "level: Player:Motor", to which Fill appends the member, as in "level:
    // Player:Motor.speed".
    const std::string& type = InstanceOf(component).type->name;
    return Reader(m_loading, fmt::format("{}: {}:{}", file, component.object().path(), type), holder);
}

} // namespace engine
