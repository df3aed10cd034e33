#pragma once

#include "engine/graphics/material.h"
#include "engine/math/shapes.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <variant>

namespace engine {

/// Shows a surface at its transform while it is enabled. It does no work of its own in a frame.
class Renderer : public Component {
public:
    static void Declare(Declaration<Renderer>& type);

    struct SizedShape {
        ShapeForm form;
        Vec3 center;
        Vec3 size;
        float bevel;
    };
    using Geometry = std::variant<SizedShape, std::shared_ptr<const TriangleMesh>>;

    /// In the transform's space. Triangles that change come as a new mesh; a null one shows nothing.
    virtual Geometry geometry() const = 0;

    bool castShadows = true;
    /// Scales the colour's alpha, from 0 (unseen) to 1; below 1 it is drawn blended and casts no shadow. The camera
    /// fades its subject with it, whatever colour the subject's own scripts give it.
    float opacity = 1;

    /// Its own copy of the material, made on first use. Changing it changes no other renderer.
    Material& material();

    /// Setting it gives up the renderer's own material and colour.
    Ref<Material> sharedMaterial() const { return m_sharedMaterial; }
    void sharedMaterial(Ref<Material> value);

    /// Setting it overrides the material's colour for this renderer alone.
    Color color() const;
    void color(Color value);

    /// What it is drawn with, apart from color().
    const MaterialSettings& settings() const;

private:
    void OnEnable() override;

    Ref<Material> m_sharedMaterial;
    std::optional<Color> m_color;
    std::unique_ptr<Material> m_ownMaterial; ///< Kept when given up, since a routine may still be writing to it.
    bool m_usesOwnMaterial = false;
};

/// The enabled renderers: `Service<Renderers>()`.
using Renderers = ActiveList<Renderer>;

} // namespace engine
