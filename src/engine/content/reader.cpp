/*
 * Reads parsed values into the members of instances and collects what is wrong with them as faults
 * in a shared Loading. A Reader is a small value that carries its place: Inside and Item return
 * copies with a longer one. ReadSettings matches keys to members and leaves each value to
 * ReadMember, and Check is meant for when all reading is done. FindObject and FindAsset look in
 * the next scene or the running one, depending on whether the Loading has scene assets. As faults
 * do not throw, the methods compare their number before and after to learn whether a step failed.
 */
#include "engine/content/reader.h"

#include "engine/content/json.h"
#include "engine/content/library.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

SceneObject* Step(SceneObject& from, std::string_view name)
{
    if (name == ".")
        return &from;
    if (name == "..")
        return from.transform().parent() ? &from.transform().parent()->object() : nullptr;
    for (Transform* child : from.transform().children())
        if (child->object().name == name)
            return &child->object();
    return nullptr;
}

/// Removes the first name from `path` and returns it.
std::string_view TakeName(std::string_view& path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    // From "Body/Arm" this takes 5 characters and leaves "Arm". From "Arm" it would take 4, and
    // the minimum keeps it to the 3 there are, since removing more is undefined.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

/// A limit as its declaration wrote it: one given as a float, like 0.05f, would otherwise show the float's long
/// exact value.
std::string AsWritten(double limit)
{
    // 0.05f widened to a double survives the trip through float unchanged, so it is printed as a
    // float, "0.05". The double 0.1 does not, and is printed as a double.
    const auto narrow = static_cast<float>(limit);
    return static_cast<double>(narrow) == limit ? fmt::format("{}", narrow) : fmt::format("{}", limit);
}

} // namespace

Loading::~Loading()
{
    // What was built during a faulty loading may point to these assets, so none of it may be kept.
    if (!faults.empty())
        for (const std::string& name : newFileAssets)
            Service<Library>().fileAssets.erase(name);
}

Reader::Reader(Loading& loading, std::string where, SceneObject* holder)
    : m_loading(&loading), m_where(std::move(where)), m_holder(holder)
{
}

// Inside and Item copy the flag along with the rest, so every reader derived from this one is just
// as blind to the scene.
Reader Reader::ForAssetFile(Loading& loading, std::string where)
{
    Reader reader(loading, std::move(where));
    reader.m_seesScene = false;
    return reader;
}

Reader Reader::Inside(std::string_view key) const
{
    Reader inner = *this;
    inner.m_where.append(".").append(key);
    return inner;
}

Reader Reader::Item(std::size_t index) const
{
    Reader inner = *this;
    inner.m_where += fmt::format("[{}]", index);
    return inner;
}

void Reader::Fault(std::string_view message) const
{
    m_loading->faults.push_back(fmt::format("{}: {}", m_where, message));
}

void Reader::Expected(std::string_view what, const Value& found) const
{
    constexpr std::size_t k_longestQuote = 60;
    const std::string text = ToJson(found);
    Fault(fmt::format("expected {}, found {}{}", what, text.substr(0, k_longestQuote),
                      text.size() > k_longestQuote ? "..." : ""));
}

SceneObject* Reader::FindObject(std::string_view path) const
{
    if (path.empty() || !m_seesScene)
        return nullptr;

    // A relative path without a holder finds nothing. "/Level/Door" takes "Level" as a root and
    // then steps to "Door", while "/Level" leaves no path and gives the root itself.
    SceneObject* object = m_holder;
    if (path.front() == '/') {
        path.remove_prefix(1);
        object = FindRoot(TakeName(path));
    }
    while (object && !path.empty())
        object = Step(*object, TakeName(path));
    return object;
}

// While a scene is being read, only those objects of the running scene that will survive the
// change count. Otherwise any object without a parent does.
SceneObject* Reader::FindRoot(std::string_view name) const
{
    // The oldest wins, so that wiring reaches the object that survived a load and not the scene's doomed copy of it.
    for (const auto& object : Service<Scene>().objects())
        if (object->name == name && (m_loading->sceneAssets ? Scene::Survives(*object) : !object->transform().parent()))
            return object.get();
    for (SceneObject* root : m_loading->newRoots)
        if (root->name == name)
            return root;
    return nullptr;
}

Asset* Reader::FindAsset(const std::string& name, bool mayBeMissing) const
{
    Library& library = Service<Library>();
    const Assets& ofScene = m_loading->sceneAssets ? *m_loading->sceneAssets : library.sceneAssets;
    // The scene's own assets hide files of the same name.
    if (const auto found = ofScene.find(name); m_seesScene && found != ofScene.end())
        return found->second.get();

    if (mayBeMissing && library.IsMissing(Folder::Assets, name)) {
        if (m_loading->sceneAssets)
            LogWarning("{}: there is no asset \"{}\"", m_where, name);
        return nullptr;
    }
    return library.FileAsset(name, *this);
}

void Reader::ReadSettings(Instance instance, const Value& record, std::string_view skippedKey) const
{
    if (!record.AsRecord())
        return Expected("an object with settings", record);

    for (const auto& [key, value] : *record.AsRecord()) {
        if (!skippedKey.empty() && key == skippedKey)
            continue;
        if (const BoundMember target = FindMember(instance, key); target && target.member->isSetting)
            Inside(key).ReadMember(target, value);
        else
            Inside(key).Fault(fmt::format("{} has no such setting", instance.type->name));
    }
}

void Reader::ReadMember(BoundMember target, const Value& value) const
{
    const Member& member = *target.member;
    // The limits themselves are allowed. Values that are not numbers pass on to the kind's own
    // reading.
    if (const auto number = value.AsNumber(); number && (*number < member.min || *number > member.max)) {
        return Expected(member.max == HUGE_VAL
                            ? fmt::format("at least {}", AsWritten(member.min))
                            : fmt::format("a number from {} to {}", AsWritten(member.min), AsWritten(member.max)),
                        value);
    }

    const std::size_t faultsBefore = m_loading->faults.size();
    // A member that can be located is read in place. Any other is read into a fresh value, which
    // its setter gets only if the reading added no fault.
    const std::shared_ptr<void> data = member.locate ? member.Fetch(target.owner) : member.kind->create();
    Reader reader = *this;
    member.kind->read(data.get(), value, reader);
    if (member.locate || m_loading->faults.size() > faultsBefore)
        return;
    try {
        member.set(target.owner, data.get());
    } catch (const std::exception& error) {
        Fault(error.what());
    }
}

void Reader::Check(Instance instance) const
{
    // A type's own checks may rely on its required settings.
    const std::size_t faultsBefore = m_loading->faults.size();
    // Required settings are looked for in the type and in all its bases before any check runs.
    for (Instance level = instance; level; level = level.base())
        for (const Member& member : level.type->members)
            if (member.required && member.kind->isEmpty(member.Fetch(level.data).get()))
                Inside(member.name).Fault("must be set");
    if (m_loading->faults.size() > faultsBefore)
        return;

    Reader reader = *this;
    for (Instance level = instance; level; level = level.base())
        for (const auto& check : level.type->checks)
            check(level.data, reader);
}

} // namespace engine
