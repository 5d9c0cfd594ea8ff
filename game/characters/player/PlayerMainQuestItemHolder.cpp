/*
 * Hangs picked-up quest items on the crab's model and hands them back in the order they came.
 * Adding an item poses it on the pelvis, clears the crab's damage status effects, and points the
 * player to the shared `QuestGiver` with a line and a delayed focus. Popping the last item ends
 * the carrying state in the backpack and hides the line.
 */
#include "game/characters/player/PlayerMainQuestItemHolder.h"

#include "engine/content/Register.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/pickups/MainQuestItemCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBackpackSystem.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerMainQuestItemHolder, m_PlacementOffset, m_RotationOffset);

void PlayerMainQuestItemHolder::OnCreate()
{
    _playerEntity = GetComponent<PlayerEntity>();
    _playerModelHandler = GetComponent<PlayerModelHandler>();
}

void PlayerMainQuestItemHolder::AddMainQuestItem(Ref<MainQuestItemCollectible> item)
{
    const Ref<Transform> transform = item->GetTransform();
    item->DisableRotation = true;
    transform->SetParent(_playerModelHandler->CurrentModel->Pelvis);
    // Both offsets are relative to the pelvis, so the parent is set before them.
    transform->SetLocalPosition(m_PlacementOffset);
    transform->SetLocalEuler(m_RotationOffset);
    item->SetObjectActive(true);
    m_MainQuestItems.push_back(item);

    _playerEntity->ResetAllDamageStatusEffect();
    CallAfter(0.75f, &PlayerMainQuestItemHolder::FocusOnMainQuest);
    if (QuestGiver)
        LineIndicatorController::Instance->SetTarget(QuestGiver);
}

void PlayerMainQuestItemHolder::FocusOnMainQuest()
{
    // Runs 0.75 s after a pickup, when the item may already be handed over, so both conditions are
    // looked at again.
    if (HasMainQuestItem() && QuestGiver)
        FocusObjectController::Instance->FocusObjectAndGetBack(QuestGiver, 2.5f, true);
}

Ref<MainQuestItemCollectible> PlayerMainQuestItemHolder::PopMainQuestItem()
{
    if (!HasMainQuestItem())
        return {};

    // Copied before the erase destroys the list's own entry. With A and B carried, the first call
    // returns A and keeps the line; the second returns B, drops the load and hides the line.
    const Ref<MainQuestItemCollectible> item = m_MainQuestItems.front();
    m_MainQuestItems.erase(m_MainQuestItems.begin());
    if (!HasMainQuestItem()) {
        _playerEntity->PlayerBackpack()->DropItem();
        LineIndicatorController::Instance->Hide();
    }
    return item;
}

} // namespace Pelanor::Characters::Player
