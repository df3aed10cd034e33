/*
 * Spawns a copy of the prefab, throws it with a partly random impulse and spin, sets its removal
 * and pays coins into a wallet slot. `data` holds the slot as opened at the first frame and is
 * replaced after each payment that succeeds. The label is drawn from `data`, not from the store,
 * so RefreshCoins has to run after a payment.
 */
#include "gameplay/features/throw_prefab.h"

#include "engine/content/declaration.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/wallet.h"

using namespace VORDANE::Trellwick;

namespace {

// Paid once for each throw, whatever the copy hits.
constexpr int k_coinsPerThrow = 10;
/// The largest spin given to a copy on each axis, as a torque.
constexpr float k_maxTorque = 300;

} // namespace

void ThrowPrefab::Declare(Declaration<ThrowPrefab>& type)
{
    type.Setting("prefab", &ThrowPrefab::prefab).Required();
    type.Setting("spawnPoint", &ThrowPrefab::spawnPoint).Required();
    type.Setting("upwardForce", &ThrowPrefab::upwardForce);
    type.Setting("forwardForce", &ThrowPrefab::forwardForce);
    type.Setting("lifeTime", &ThrowPrefab::lifeTime).Range(0).Tooltip("Seconds.");
    type.Setting("spread", &ThrowPrefab::spread).Range(0);
    type.Setting("coinsText", &ThrowPrefab::coinsText);
    type.Setting("saveIndex", &ThrowPrefab::saveIndex);
    type.Property("data", &ThrowPrefab::data);
    type.Call("SpawnAndThrow", &ThrowPrefab::SpawnAndThrow);
    type.Call("AddCoinsToFirstLevel", &ThrowPrefab::AddCoinsToFirstLevel);
}
REGISTER_TYPE(ThrowPrefab);

void ThrowPrefab::OnFirstFrame()
{
    data = Wallet(saveIndex).Open();
    RefreshCoins();
}

void ThrowPrefab::SpawnAndThrow()
{
    SceneObject& copy = Instantiate(prefab, spawnPoint->position(), k_noRotation);
    // A prefab that has no body of its own gets one here, since the push and the spin below both
    // act on it.
    RigidBody& body = copy.GetOrAddComponent<RigidBody>();

    // With a spread of 0.1, a and c fall between -0.1 and 0.1, and b, the vertical share, between
    // -0.05 and 0.05.
    const float a = RandomRange(-spread, spread);
    const float b = RandomRange(-spread / 2, spread / 2);
    const float c = RandomRange(-spread, spread);
    body.AddForce(spawnPoint->forward() * forwardForce + k_up * upwardForce + Vec3(a, b, c), Push::Impulse);

    const float x = RandomRange(-k_maxTorque, k_maxTorque);
    const float y = RandomRange(-k_maxTorque, k_maxTorque);
    const float z = RandomRange(-k_maxTorque, k_maxTorque);
    body.AddTorque({x, y, z});

    Destroy(copy, lifeTime);
    AddCoinsToFirstLevel(k_coinsPerThrow);
    RefreshCoins();
}

// The wallet changes the slot as it is stored now, so that the copies other components keep of it lose nothing.
void ThrowPrefab::AddCoinsToFirstLevel(int amount)
{
    // Without an opened slot that has a first level, nothing is paid and nothing is written.
    if (!data || data->levels.empty())
        return;
    // A payment that fails leaves the earlier copy in place, so the label goes on showing the last
    // known sum.
    if (std::optional<GameData> saved = Wallet(saveIndex).Add(amount))
        data = std::move(saved);
}

void ThrowPrefab::RefreshCoins()
{
    if (coinsText && data && !data->levels.empty())
        coinsText->text = FormatNumber(data->levels.front().coins, "000");
}
