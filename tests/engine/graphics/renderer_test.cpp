/*
 * Checks which material a renderer shows, which meshes are refused, and what a drop shadow
 * replaces. A renderer can share a material with others or take its own copy, and edits to one
 * must not leak into the other. The shadow test walks a small hierarchy and asks about each object
 * in it.
 */
#include "engine/graphics/drop_shadow.h"
#include "engine/graphics/renderer.h"

#include "support/world_fixture.h"

using namespace engine;
using RendererTest = WorldTest;

TEST_F(RendererTest, ItsOwnMaterialStartsFromWhatItShowsAndTouchesNoOtherRenderer)
{
    Load(R"({"assets": {"Paint": {"type": "Material", "color": [1, 0, 0], "shine": 0.5}},
             "objects": [
               {"name": "A", "components": [{"type": "ShapeRenderer", "color": [0, 1, 0], "material": "Paint"}]},
               {"name": "B", "components": [{"type": "ShapeRenderer", "material": "Paint"}]}]})");
    Renderer &a = Get<Renderer>("/A"), &b = Get<Renderer>("/B");

    // Asking for the material gives A one of its own. It starts from the renderer's green, not
    // from Paint's red, and takes the shine of 0.5 from Paint.
    const Ref<Material> own = a.material();
    EXPECT_EQ(own->color, k_green);
    EXPECT_EQ(own->shine, 0.5f);
    own->color = k_black;
    EXPECT_EQ(a.color(), k_black);
    // B still shares Paint, so it would turn black as well if the write had reached the shared
    // asset.
    EXPECT_EQ(b.color(), k_red);

    // Assigning a shared material detaches A from its own one. The reference held here stays
    // usable, but writing to it no longer changes what A shows.
    a.sharedMaterial(b.sharedMaterial());
    own->color = k_white; // As a flash would that is still running.
    EXPECT_EQ(a.color(), k_red);
}

TEST_F(RendererTest, AMeshThatNamesAMissingVertexIsRefused)
{
    // With one vertex the only valid index is 0, so the triangle's last index is the first one
    // past the end.
    EXPECT_THAT(TryLoad(R"({"assets": {"Sail": {"type": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}},
                            "objects": []})"),
                testing::ElementsAre(testing::HasSubstr("there is no vertex 1")));
}

TEST_F(RendererTest, TheShownDropShadowStandsInForTheSunsShadowOfWhatSharesItsParent)
{
    Load(R"([{"name": "Hero", "children": [
               {"name": "Skin", "children": [{"name": "Body", "children": [{"name": "Hand"}]},
                                             {"name": "Shadow", "components": [{"type": "DropShadow"}]}]},
               {"name": "Carried"}]},
             {"name": "Tree"},
             {"name": "Flat", "components": [{"type": "DropShadow", "radius": 0}]}])");
    const Ref<DropShadow> shown = DropShadow::Shown();
    ASSERT_EQ(shown.get(), Find("/Hero/Skin/Shadow")->GetComponent<DropShadow>().get());
    // The shadow sits under Skin, so it covers Skin and everything below it, at any depth. Hero is
    // above that and Carried is beside it, so both keep their shadows from the sun.
    for (const auto& [path, standsIn] : std::vector<std::pair<const char*, bool>>{{"/Hero/Skin/Body", true},
                                                                                  {"/Hero/Skin/Body/Hand", true},
                                                                                  {"/Hero/Skin", true},
                                                                                  {"/Hero/Carried", false},
                                                                                  {"/Hero", false},
                                                                                  {"/Tree", false}})
        EXPECT_EQ(shown->StandsInFor(Get<Transform>(path)), standsIn) << path;

    shown->enabled(false);
    // Flat is still enabled, but with a radius of 0 it is not chosen as the shown shadow.
    EXPECT_FALSE(DropShadow::Shown());
}
