/*
 * Hands out a list of collectables one hit at a time, then turns empty. The first frame puts the
 * items out of reach; a contact by a rising player calls Collect, which advances an index through
 * the list and calls Disable once it is used up.
 */
#include "gameplay/props/item_box.h"

#include "engine/animation/animator.h"
#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"

namespace VORDANE::Trellwick {

void ItemBox::Declare(Declaration<ItemBox>& type)
{
    type.Requires<BoxCollider>();
    type.Setting("collectables", &ItemBox::collectables);
    type.Setting("itemBoxRenderer", &ItemBox::itemBoxRenderer);
    type.Setting("emptyItemBoxMaterial", &ItemBox::emptyItemBoxMaterial);
    type.Setting("onCollect", &ItemBox::onCollect);
    type.Setting("onDisable", &ItemBox::onDisable);
    type.Call("Collect", &ItemBox::Collect);
    type.Call("Disable", &ItemBox::Disable);
}
REGISTER_TYPE(ItemBox);

void ItemBox::OnFirstFrame()
{
    m_collider = GetComponent<BoxCollider>();
    InitializeCollectables();
}

void ItemBox::InitializeCollectables()
{
    // A hidden item stays active but can't be picked up by touch. Any other is switched off until
    // Collect switches it on.
    for (const Ref<Collectable>& item : collectables) {
        if (item->hidden)
            item->collectOnContact = false;
        else
            item->object().active(false);
    }
}

void ItemBox::OnEntityContact(Entity<>& entity)
{
    auto* player = dynamic_cast<Player*>(&entity);
    if (!player)
        return;

    // The top of the player, lowered by the contact offset so that a head that just touches the
    // underside still counts as below the box.
    const Vec3 head = player->position() + player->transform().up() * (player->height() / 2 - Physics::k_contactOffset);
    if (player->verticalVelocity().y > 0 && BoundsHelper::IsAbovePoint(*m_collider, head)) {
        Collect(*player);
        // Ends the climb. It also keeps another contact in the same jump from collecting again,
        // since that needs an upward speed.
        player->verticalVelocity(k_zero);
    }
    if (const auto animator = GetComponent<Animator>())
        animator->Play("BoxAnim");
}

void ItemBox::Collect(Player& player)
{
    if (!m_enabled)
        return;

    if (m_index < std::ssize(collectables)) {
        Collectable& item = *collectables[m_index++];
        if (item.hidden)
            item.Collect(player);
        else
            item.object().active(true);
        onCollect.Invoke();
    }
    // Tested after the item is given, so the hit that gives the last one also empties the box:
    // with three items, the third hit. A box with an empty list is disabled by its first hit,
    // without onCollect.
    if (m_index == std::ssize(collectables))
        Disable();
}

void ItemBox::Disable()
{
    if (!m_enabled)
        return;

    m_enabled = false;
    if (itemBoxRenderer)
        itemBoxRenderer->sharedMaterial(emptyItemBoxMaterial);
    onDisable.Invoke();
}

} // namespace VORDANE::Trellwick
