#include "game/progression/diary/DiaryInfoPopupUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/areas/AreaCollectionData.h"
#include "game/data/collectibles/ICollectibleItemData.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/rewards/DroppableItemContainer.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"
#include "game/items/drops/IContainersHolder.h"
#include "game/progression/diary/DiaryCardView.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/IDiarySubject.h"
#include "game/ui/currency/CurrencyController.h"

namespace Pelanor {

REGISTER(DiaryInfoPopupUI, m_Icon, m_NameText, m_ProgressCountText, m_DetailText, m_ProgressText, m_RewardText,
         m_StepCountText, m_MaxProgressStr, m_FillImageSlider, m_ClaimButton, m_CloseButton);
REGISTER(EnemyDiaryPopupUI, m_AreaFoundTxt, m_DropItems, m_FoundInAreaLocalizedString);
REGISTER(ItemDiaryPopupUI, m_StatIcon, m_StatNameText);

void DiaryInfoPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    m_ClaimButton->OnClick.Subscribe(this, &DiaryInfoPopupUI::OnClaimButtonClicked);
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
}

void DiaryInfoPopupUI::Show(DiaryInfoData& entry)
{
    _entry = &entry;
    PlayShow();
    SetupSubject(entry.m_Subject);
    m_DetailText->SetText(entry.m_Subject->GetLocalizedDescription());
    UpdateProgress();
}

void DiaryInfoPopupUI::UpdateProgress()
{
    const int claimed = std::min(_entry->CurrentBonusIndex(), static_cast<int>(_entry->BonusData().size()));
    m_StepCountText->SetText(fmt::format("{} {}", LocalizationManager::Instance->CommonFields.Step.Get(), claimed));
    m_ClaimButton->SetInteractable(_entry->GetNoOfCurrentlyClaimableReward() > 0);

    const DiscoveryBonusData* step = _entry->NextStep();
    m_FillImageSlider->SetFillAmount(step ? _entry->StepFill() : 1);
    if (!step) {
        m_ProgressText->SetText(m_MaxProgressStr);
        m_RewardText->SetText(m_MaxProgressStr);
        return;
    }
    m_ProgressText->SetText(fmt::format("{}/{}", _entry->m_Subject->GetCurrentProgressValue(), step->m_Target));
    m_RewardText->SetText(
        fmt::format("{} {}", DiaryManager::Instance->m_RewardCurrency->TMPSpriteText, step->m_Reward));
}

void DiaryInfoPopupUI::OnClaimButtonClicked()
{
    AudioManager::ButtonClick();
    if (_entry->GetNoOfCurrentlyClaimableReward() == 0)
        return;
    CurrencyController::Instance->AddCurrency(DiaryManager::Instance->m_RewardCurrency, _entry->NextStep()->m_Reward,
                                              m_ClaimButton->GetTransform()->Position(), false);
    _entry->IncreaseCurrentBonusIndex(1);
    UpdateProgress();
}

void EnemyDiaryPopupUI::OnCreate()
{
    DiaryInfoPopupUI::OnCreate();
    Instance = this;
}

void EnemyDiaryPopupUI::SetupSubject(Ref<IDiarySubject> subject)
{
    const Ref<EnemyEntityData> enemy = subject.As<EnemyEntityData>();
    m_Icon->SetSprite(enemy->m_Icon);
    m_NameText->SetText(enemy->LocalizedEnemyName);
    m_AreaFoundTxt->SetText(m_FoundInAreaLocalizedString,
                            DiaryManager::Instance->m_AreaCollection->GetAreaNumber(enemy));
    m_ProgressCountText->SetText(std::to_string(enemy->GetCurrentProgressValue()));
    SetupDroppableItemsUI(enemy);
}

void EnemyDiaryPopupUI::SetupDroppableItemsUI(Ref<EnemyEntityData> enemy)
{
    for (const Ref<CardViewBase>& card : m_DropItems)
        card->SetObjectActive(false);
    auto card = m_DropItems.begin();
    for (const DroppableItemContainer& drop : enemy->DroppableItemList) {
        const Ref<ICollectibleItemData> collectible = drop.GetCollectibleItemData();
        if (card == m_DropItems.end() || collectible.As<IContainersHolder>())
            continue;
        const std::string chance = fmt::format("{}%", Numbers::RoundToLong(drop.Probability() * 100));
        (*card)->SetObjectActive(true);
        (*card)->SetupCollectiblePreview(collectible, drop.UseProbability() ? chance : "");
        ++card;
    }
}

void ItemDiaryPopupUI::OnCreate()
{
    DiaryInfoPopupUI::OnCreate();
    Instance = this;
}

void ItemDiaryPopupUI::SetupSubject(Ref<IDiarySubject> subject)
{
    const Ref<ItemData> item = subject.As<ItemData>();
    m_Icon->SetSprite(item->m_Icon);
    m_NameText->SetText(item->m_LocalizedLabel);
    m_StatNameText->SetText(ItemData::GetItemEffectShortString(item->m_ItemEffect));
    m_StatIcon->SetSprite(ItemCollection::Instance->ItemCharacteristicsIconProvider->GetEffectIcon(item->m_ItemEffect));
    // TODO: the perk list (RarityPerkItemSetup), for a legendary copy of the item
    const ItemUpgradeTiers* tiers = item->UpgradeTiers();
    if (tiers && !tiers->m_Upgrades.empty())
        m_ProgressCountText->SetText(
            Format::Composite("{0}~{1}", tiers->m_Upgrades.front().m_Value, tiers->m_Upgrades.back().m_Value));
}

} // namespace Pelanor
