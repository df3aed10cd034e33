#pragma once

#include "engine/graphics/renderer.h"
#include "engine/physics/box_collider.h"
#include "gameplay/props/collectable.h"

namespace VORDANE::Trellwick {

/// Gives up one of its collectables each time the hero hits it from below.
class ItemBox : public Component, public IEntityContact {
public:
    static void Declare(Declaration<ItemBox>& type);

    /// In order. A hidden one is collected on the spot, and any other is let loose.
    std::vector<Ref<Collectable>> collectables;
    Ref<Renderer> itemBoxRenderer;
    Ref<Material> emptyItemBoxMaterial;
    EventList<> onCollect;
    EventList<> onDisable;

    virtual void Collect(Player& player);
    /// Turns it empty.
    virtual void Disable();

    void OnEntityContact(Entity<>& entity) override;

protected:
    void OnFirstFrame() override;

    virtual void InitializeCollectables();

    int m_index = 0;
    bool m_enabled = true;
    Ref<BoxCollider> m_collider;
};

} // namespace VORDANE::Trellwick
