/*
 * Shows a quest slot as lit or unlit from its bottle's saved status, and on the treasure map lets
 * the player claim that bottle's rewards. Setup hands over the bottle first; RefreshUI can then be
 * called repeatedly, with the map's slot adding its own collect and claimed marks on top of the
 * base display.
 */
#include "game/objectives/mainquest/MainQuestItemPreview.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/mainquest/TreasureMapUI.h"

namespace Pelanor {

REGISTER(MainQuestItemPreview, m_InactiveState, m_ActiveState);

void MainQuestItemPreview::Setup(Ref<MainQuestItem> item, std::string popSfx)
{
    _mainQuestItem = item;
    _popSFX = std::move(popSfx);
    m_ActiveState->SetSprite(item->GetIcon());
}

void MainQuestItemPreview::RefreshUI()
{
    if (!_mainQuestItem)
        return;
    const bool delivered = IsCollected();
    m_InactiveState->SetActive(!delivered);
    m_ActiveState->SetObjectActive(delivered);
    // Puts back the full size in case an earlier punch was cut short.
    m_ActiveState->GetTransform()->SetLocalScale(Vec3(1));
    // Pops once per change to delivered. A refresh while the slot is hidden still records the
    // change below, so the pop is not made up for later.
    if (delivered && !_enabledAlready && GetSceneObject()->IsActiveInHierarchy()) {
        Tween::PunchScale(m_ActiveState->GetTransform(), Vec3(0.45f), 0.25f, 1, 1);
        AudioManager::Play(_popSFX);
    }
    _enabledAlready = delivered;
}

namespace TreasureMap {

REGISTER(TreasureQuestItemPreview, m_Button, m_Collect, m_Claimed, id);

void TreasureQuestItemPreview::InitializeItem(Ref<TreasureMapUI> map)
{
    // Needs Setup to have run. The key must be built before id is overwritten with the bottle's
    // area, or an earlier claim would be looked up under another name.
    RewardKey = fmt::format("{}-Reward{}", _mainQuestItem->GetName(), EnumName(id));
    LoadData();
    _treasureMapUI = map;
    id = _mainQuestItem->UnlocksOnArea();
    m_Button->OnClick.Subscribe(this, &TreasureQuestItemPreview::ClickedQuest);
}

void TreasureQuestItemPreview::RefreshUI()
{
    Base::RefreshUI();
    m_Collect->SetActive(false);
    m_Claimed->SetActive(false);
    if (IsCollected())
        (_hasClaimed ? m_Claimed : m_Collect)->SetActive(true);
}

void TreasureQuestItemPreview::ClickedQuest()
{
    if (!IsCollected())
        return _treasureMapUI->ShowRewardPreview(*_mainQuestItem, GetTransform()->Position());
    if (_hasClaimed)
        return;
    // Marked and saved before paying, so another click returns above instead of paying twice.
    _hasClaimed = true;
    m_Collect->SetActive(false);
    m_Claimed->SetActive(true);
    SaveData();
    _treasureMapUI->ClaimReward(_mainQuestItem->Rewards());
}

// The current value is the default, so a missing key leaves it unchanged.
void TreasureQuestItemPreview::LoadData() { _hasClaimed = SaveSystem::GetBool(RewardKey, _hasClaimed); }

void TreasureQuestItemPreview::SaveData() const
{
    SaveSystem::SetBool(RewardKey, _hasClaimed);
    SaveSystem::Save();
}

} // namespace TreasureMap

} // namespace Pelanor
