/*
 * Copies a template into the running scene. BuildCopy makes and checks the objects, and throws if
 * the template is unset or faulty, so that Adopt only ever gets a sound copy.
 */
#include "engine/content/template.h"

#include "engine/content/object_builder.h"

#include <stdexcept>

namespace engine {
namespace {

Scene::Objects BuildCopy(const Template& original, Ref<Transform> parent)
{
    if (!original)
        throw std::runtime_error("copied a template that is not set");

    Loading loading;
    ObjectBuilder builder(loading);
    builder.AddCopyOf(original, parent, Reader(loading, "template"));
    Scene::Objects objects = builder.Finish();
    if (!loading.faults.empty())
        throw std::runtime_error("copied a faulty template: " + loading.faults.front());
    return objects;
}

SceneObject& Adopt(Scene::Objects objects)
{
    // Taken before the move. The list changes hands, but the object stays at its address.
    SceneObject& root = *objects.front();
    Service<Scene>().Adopt(std::move(objects));
    return root;
}

} // namespace

SceneObject& Instantiate(const Template& original, Ref<Transform> parent)
{
    return Adopt(BuildCopy(original, parent));
}

SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation, Ref<Transform> parent)
{
    Scene::Objects objects = BuildCopy(original, parent);
    // Set before adoption, so that the scene never holds the copy at its template's pose.
    objects.front()->transform().SetPositionAndRotation(position, rotation);
    return Adopt(std::move(objects));
}

} // namespace engine
