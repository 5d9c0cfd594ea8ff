#include "game/world/bots/DeliverEntity.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bots/CubManager.h"
#include "game/world/bots/DeliverCargoStorage.h"
#include "game/world/bots/DeliverMovement.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(DeliverEntity, m_DeliverMovement, m_DeliverCargoStorage);

namespace {
constexpr float ArrivalRadius = 2;
} // namespace

void DeliverEntity::Initialize(Ref<CubManager> cubManager, const CubShopUpgradeData& data)
{
    _cubManager = cubManager;
    m_DeliverMovement->Initialize(this, LevelController::Instance->PlayerEntity->GetTransform(), data.MovementSpeed);
    m_DeliverCargoStorage->Initialize(data.CargoSpace);
}

void DeliverEntity::Start()
{
    CargoStorage::Instance->ItemCollectedEvent.Subscribe(
        this, [this](Ref<ICollectibleItemData>, int64_t) { PlayerCollectedItems(); });
    CargoStorage::Instance->CargoEmptiedEvent.Subscribe(this, &DeliverEntity::PlayerEmptiedCargo);
    ChangeState(PlayerHasNoCargo() ? DeliverState::ReturnToBase : DeliverState::FetchPlayer);
}

Ref<PlayerBase> DeliverEntity::GetPlayerBase() const { return _cubManager->GetClosestPlayerBase(GetTransform()); }

void DeliverEntity::AddItemsToCargoFromDrop()
{
    if (!PlayerHasNoCargo())
        m_DeliverCargoStorage->AddItemsToCargo(
            CargoStorage::Instance->DropItemsBySize(m_DeliverCargoStorage->AvailableCapacity()));
}

void DeliverEntity::ChangeState(DeliverState state)
{
    _state = state;
    m_DeliverMovement->Patrol(state == DeliverState::Patrol);
    switch (state) {
    case DeliverState::Patrol: break;
    case DeliverState::FetchPlayer: return m_DeliverMovement->FollowPlayerOrToBase(true);
    case DeliverState::Collecting: return AddItemsToCargoFromDrop();
    case DeliverState::ReturnToBase: return m_DeliverMovement->FollowPlayerOrToBase(false);
    case DeliverState::DepositToBase: return m_DeliverCargoStorage->CollectAllCurrency();
    }
}

void DeliverEntity::FixedUpdate()
{
    if (!CargoStorage::Instance)
        return;
    switch (_state) {
    case DeliverState::Patrol:
        if (ShouldFetchPlayer())
            ChangeState(DeliverState::FetchPlayer);
        break;
    case DeliverState::FetchPlayer:
        if (IsWithinPlayerRadius())
            ChangeState(DeliverState::Collecting);
        else if (PlayerHasNoCargo())
            ChangeState(DeliverState::ReturnToBase);
        else
            m_DeliverMovement->HandlePlayerFollowing(_frameCounter);
        break;
    case DeliverState::Collecting:
        if (!ShouldFetchPlayer())
            ChangeState(DeliverState::ReturnToBase);
        break;
    case DeliverState::ReturnToBase:
        if (IsWithinBaseRadius())
            ChangeState(DeliverState::DepositToBase);
        break;
    case DeliverState::DepositToBase:
        if (m_DeliverCargoStorage->CurrentStorage < 1)
            ChangeState(DeliverState::Patrol);
        break;
    }
}

void DeliverEntity::PlayerCollectedItems()
{
    if (ShouldFetchPlayer() && _state != DeliverState::FetchPlayer)
        ChangeState(DeliverState::FetchPlayer);
}

void DeliverEntity::PlayerEmptiedCargo()
{
    if (ShouldFetchPlayer())
        ChangeState(DeliverState::FetchPlayer);
    else if (!IsWithinBaseRadius())
        ChangeState(DeliverState::ReturnToBase);
    else if (m_DeliverCargoStorage->CurrentStorage > 0)
        ChangeState(DeliverState::ReturnToBase); // It pays out on the next steps, once the crab's banking is over.
    else
        ChangeState(DeliverState::Patrol);
}

bool DeliverEntity::IsCargoFull() const { return m_DeliverCargoStorage->AvailableCapacity() < 1; }

bool DeliverEntity::PlayerHasNoCargo() { return CargoStorage::Instance->IsStorageEmpty(); }

bool DeliverEntity::IsWithinPlayerRadius() const
{
    return glm::distance(GetTransform()->Position(), m_DeliverMovement->GetPlayerTransform()->Position()) <
           ArrivalRadius;
}

bool DeliverEntity::IsWithinBaseRadius()
{
    const Ref<Transform> point = m_DeliverMovement->GetPointFromClosestBase();
    return point && glm::distance(GetTransform()->Position(), point->Position()) < ArrivalRadius;
}

} // namespace Pelanor
