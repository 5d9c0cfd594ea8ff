#include "game/items/merge/MergedItemUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/items/cards/ItemRarityBasedVisual.h"
#include "game/items/merge/MergeItemUIFx.h"

namespace Pelanor {

REGISTER(MergedItemUI, m_CloseButton, m_RewardCardUI, m_SourceItemObjects, m_Fx);

void MergedItemUI::OnCreate()
{
    Instance = this;
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &MergedItemUI::OnCloseButtonClick);
    if (!m_Fx)
        m_Fx = GetComponent<MergeItemUIFx>();
    if (m_Fx)
        m_Fx->CacheSourceItemPositions(m_SourceItemObjects);
}

void MergedItemUI::Show(std::shared_ptr<IRewardData> reward, const std::vector<OwnedItem>& sourceItems,
                        const std::vector<Rarity>& sourceRarities)
{
    // Whatever an earlier show left running stops before this one starts.
    if (m_Fx)
        m_Fx->ResetEffects();
    m_RewardCardUI->SetObjectActive(false);
    m_CloseButton->SetObjectActive(false);
    _reward = std::move(reward);
    if (m_Fx)
        m_Fx->SetImpactIcon(_reward ? _reward->GetRewardIcon() : nullptr);
    SetupSourceItems(sourceItems, sourceRarities);
    if (sourceItems.empty()) {
        ShowMergedResult();
        PlayShow();
        return;
    }
    if (m_Fx)
        m_Fx->PlayMergeAnimation({this, &MergedItemUI::ShowMergedResult});
    else
        ShowMergedResult();
    PlayShow();
}

void MergedItemUI::SetupSourceItems(const std::vector<OwnedItem>& items, const std::vector<Rarity>& rarities)
{
    for (int i = 0; i < Count(m_SourceItemObjects); ++i) {
        const Ref<SceneObject> source = m_SourceItemObjects[i];
        source->SetActive(InRange(items, i));
        if (!InRange(items, i))
            continue;
        const Ref<Transform> icon = source->GetTransform()->FindDescendant("Icon");
        (icon ? icon : source->GetTransform())->GetComponent<Image>()->SetSprite(items[i]->ItemDataReference->m_Icon);
        for (const auto& visual : source->GetComponentsInChildren<ItemRarityBasedVisual>(Inactive::Include))
            visual->UpdateVisual(InRange(rarities, i) ? rarities[i] : items[i]->m_Rarity);
    }
}

void MergedItemUI::ShowMergedResult()
{
    m_RewardCardUI->SetObjectActive(true);
    m_RewardCardUI->Init(_reward, RewardProcessType::IgnoreGiving);
    m_RewardCardUI->ShowFrontsideImmediate();
    if (m_Fx)
        m_Fx->PlayRewardReveal(m_RewardCardUI->GetTransform(), {this, &MergedItemUI::OnRevealed});
    else
        OnRevealed();
}

void MergedItemUI::OnRevealed()
{
    m_RewardCardUI->PlayRewardDisplayFx();
    m_CloseButton->SetObjectActive(true);
}

void MergedItemUI::OnCloseButtonClick()
{
    AudioManager::ButtonClick();
    PlayHide();
}

} // namespace Pelanor
