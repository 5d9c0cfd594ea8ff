/*
 * Shows one diary page in a popup and pays its reached steps one tap at a time. A derived `Show`
 * fills in what belongs to its kind of subject, then calls the base `Show`, which writes the
 * description and progress and starts the panel's animation. `UpdateProgressForData` redraws text,
 * bar and button from the saved index, both on showing and after each claim. A claim pays first,
 * then moves the index, then redraws the popup and the card linked to the page.
 */
#include "game/progression/diary/DiaryInfoPopupUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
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
#include "game/items/info/RarityPerkItem.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/progression/diary/DiaryCardView.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/IDiarySubject.h"
#include "game/ui/currency/CurrencyController.h"

namespace Pelanor {

REGISTER(DiaryInfoPopupUI, m_Icon, m_NameText, m_DetailText, m_ProgressText, m_MaxProgressStr, m_FillImageSlider,
         m_RewardText, m_StepCountText, m_ProgressCountText, m_ClaimButton, m_CloseButton, m_ScrollView,
         m_ClaimButtonNormalObjects, m_ClaimButtonMaxText);
REGISTER(EnemyDiaryPopupUI, m_AreaFoundTxt, m_DropItems, m_FoundInAreaLocalizedString);
REGISTER(ItemDiaryPopupUI, m_StatIcon, m_StatNameText, m_StatLayoutGroup, m_RarityPerkItemSetup);

void DiaryInfoPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    m_ClaimButton->OnClick.Subscribe(this, &DiaryInfoPopupUI::OnClaimButtonClicked);
    m_CloseButton->OnClick.Subscribe(this, &DiaryInfoPopupUI::OnCloseButtonClicked);
}

void DiaryInfoPopupUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void DiaryInfoPopupUI::Show(Pelanor::DiaryInfoData& diaryInfoData)
{
    // Kept even when the subject is missing. Such a page has no steps, so the claim handler finds
    // nothing to pay.
    _entry = &diaryInfoData;
    if (!diaryInfoData.m_Subject)
        return;
    m_DetailText->SetText(diaryInfoData.m_Subject->GetLocalizedDescription());
    // Comes after the subject test, since it reads the subject without testing, and before
    // `PlayShow`, so the panel never opens with the last page's progress.
    UpdateProgressForData(diaryInfoData);
    PlayShow();
}

void DiaryInfoPopupUI::AfterShow()
{
    // The same popup serves many pages, so scrolling left over from the last one is stopped before
    // the position is set.
    if (m_ScrollView) {
        m_ScrollView->StopMovement();
        m_ScrollView->SetVerticalPosition(1);
    }
    UIPanel::AfterShow();
}

void DiaryInfoPopupUI::SetupCommonUI(Ref<Sprite> icon, const std::string& subjectName)
{
    m_Icon->SetSprite(icon);
    m_NameText->SetText(subjectName);
}

void DiaryInfoPopupUI::UpdateProgressForData(const Pelanor::DiaryInfoData& diaryData)
{
    const std::span<const DiscoveryBonusData> steps = diaryData.BonusData();
    const int progress = diaryData.m_Subject->GetCurrentProgressValue();
    // A saved index can exceed a ladder that has since been shortened: 7 claimed on a ladder of 5
    // becomes 5 and shows the finished state instead of reading past the end.
    const int claimed = std::clamp(diaryData.CurrentBonusIndex(), 0, Count(steps));
    UpdateProgressCountTxt(diaryData);
    m_StepCountText->SetText(fmt::format("{} {}", LocalizationManager::Instance->CommonFields.Step.Get(), claimed));
    // Also taken for an empty ladder, where 0 claimed equals 0 steps, so `steps[claimed]` below is
    // always in range.
    if (claimed >= Count(steps)) {
        const std::string max = Localization::ToUpper(m_MaxProgressStr.Get());
        return SetProgressUI(max, max, 1, false, true);
    }
    const DiscoveryBonusData& step = steps[claimed];
    // A zero target would divide by zero; such a step is reached at once, so its bar is full.
    const float fill = step.m_Target == 0 ? 1 : std::clamp(static_cast<float>(progress) / step.m_Target, 0.0f, 1.0f);
    // With a target of 20, a progress of 8 shows "8/20", a bar at 0.4 and a disabled button. A
    // progress of 25 shows "25/20", a full bar and an enabled button, as only the bar is clamped.
    SetProgressUI(fmt::format("{}/{}", progress, step.m_Target),
                  fmt::format("{} {}", DiaryManager::Instance->m_RewardCurrency->TMPSpriteText, step.m_Reward), fill,
                  progress >= step.m_Target, false);
}

void DiaryInfoPopupUI::SetProgressUI(const std::string& progressText, const std::string& rewardText, float fillAmount,
                                     bool canClaim, bool isAtMaxValue)
{
    m_ProgressText->SetText(progressText);
    m_RewardText->SetText(rewardText);
    m_FillImageSlider->SetFillAmount(fillAmount);
    SetClaimButtonState(canClaim, isAtMaxValue);
}

void DiaryInfoPopupUI::SetClaimButtonState(bool interactable, bool isAtMaxValue)
{
    // A finished page has a disabled button as well, but a different face, so the two states are
    // passed separately.
    m_ClaimButton->SetInteractable(interactable);
    for (const OptionalRef<SceneObject>& face : m_ClaimButtonNormalObjects)
        if (face)
            face->SetActive(!isAtMaxValue);
    if (m_ClaimButtonMaxText)
        m_ClaimButtonMaxText->SetActive(isAtMaxValue);
}

void DiaryInfoPopupUI::OnClaimButtonClicked()
{
    AudioManager::ButtonClick();
    // At least one claimable step means that the index lies inside the ladder, so `NextStep` below
    // cannot be null.
    if (!_entry || _entry->GetNoOfCurrentlyClaimableReward() == 0)
        return;
    // The reward is read before the index moves; afterwards `NextStep` would name the following
    // step. With targets 5 and 10, rewards 20 and 30 and a progress of 12, the first tap pays 20
    // and the second 30.
    CurrencyController::Instance->AddCurrency(DiaryManager::Instance->m_RewardCurrency, _entry->NextStep()->m_Reward,
                                              m_ClaimButton->GetTransform()->Position(), false);
    _entry->IncreaseCurrentBonusIndex(1);
    UpdateProgressForData(*_entry);
    // The link is null for a page that no card shows, or after the collection's `CleanUp`.
    if (_entry->View)
        _entry->View->RefreshUI();
}

void EnemyDiaryPopupUI::OnCreate()
{
    DiaryInfoPopupUI::OnCreate();
    // Cards open the popup through `Instance` without testing it, so this must have run before the
    // first tap.
    Instance = this;
}

void EnemyDiaryPopupUI::Show(Pelanor::DiaryInfoData& diaryInfoData)
{
    _enemyData = diaryInfoData.m_Subject.As<EnemyEntityData>();
    if (_enemyData) {
        m_AreaFoundTxt->SetText(m_FoundInAreaLocalizedString,
                                DiaryManager::Instance->m_AreaCollection->GetAreaNumber(_enemyData));
        SetupCommonUI(_enemyData->m_Icon, _enemyData->GetLocalizedName());
        SetupDroppableItemsUI(_enemyData);
    }
    // Last, because it starts the show animation and the fields above should be filled by then.
    DiaryInfoPopupUI::Show(diaryInfoData);
}

void EnemyDiaryPopupUI::UpdateProgressCountTxt(const Pelanor::DiaryInfoData& diaryData)
{
    m_ProgressCountText->SetText(std::to_string(diaryData.m_Subject->GetCurrentProgressValue()));
}

void EnemyDiaryPopupUI::SetupDroppableItemsUI(Ref<EnemyEntityData> enemy)
{
    // Every card is emptied first, since the previous enemy may have filled more of them than this
    // one will.
    for (const Ref<CardViewBase>& card : m_DropItems) {
        card->SetObjectActive(false);
        card->SetupCollectiblePreview(nullptr);
    }
    auto card = m_DropItems.begin();
    for (const DroppableItemContainer& drop : enemy->DroppableItemList) {
        const Ref<ICollectibleItemData> collectible = drop.GetCollectibleItemData();
        // Drops beyond the number of cards are left out.
        if (card == m_DropItems.end())
            break;
        // Skipping does not advance `card`, so the shown drops leave no gap between them.
        if (drop.m_Type == DroppableItemContainer::Type::Others && collectible.As<IContainersHolder>())
            continue;
        // A probability of 0.25 reads "25%"; the text is used only for drops that go by
        // probability.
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

void ItemDiaryPopupUI::BeforeShow()
{
    DiaryInfoPopupUI::BeforeShow();
    // The lambda captures nothing and takes the popup as a parameter, because parameters are
    // copied into the coroutine's frame, while captures would vanish with the temporary lambda at
    // the first wait.
    StartRoutine([](Ref<ItemDiaryPopupUI> self) -> Routine {
        co_await Frames(3);
        // The rebuild waits three frames after the showing begins, and the layout group is
        // optional.
        if (self->m_StatLayoutGroup)
            Layout::MarkForRebuild(RectOf(self->m_StatLayoutGroup));
    }(this));
}

void ItemDiaryPopupUI::Show(Pelanor::DiaryInfoData& diaryInfoData)
{
    _itemData = diaryInfoData.m_Subject.As<ItemData>();
    if (!_itemData)
        return DiaryInfoPopupUI::Show(diaryInfoData);
    SetupCommonUI(_itemData->m_Icon, _itemData->LocalizedLabel());
    m_StatNameText->SetText(ItemData::GetItemEffectShortString(_itemData->m_ItemEffect));
    m_StatIcon->SetSprite(
        ItemCollection::Instance->ItemCharacteristicsIconProvider->GetEffectIcon(_itemData->m_ItemEffect));
    // At the top rarity, so that every perk is listed as earned.
    _itemRuntimeData = ItemFactory::CreateItemRuntimeData(_itemData, 1, Rarity::Legendary);
    // The list receives a reference to an item that the popup goes on holding after this call.
    if (m_RarityPerkItemSetup)
        m_RarityPerkItemSetup->Init(*_itemRuntimeData);
    DiaryInfoPopupUI::Show(diaryInfoData);
}

void ItemDiaryPopupUI::UpdateProgressCountTxt(const Pelanor::DiaryInfoData& diaryData)
{
    const Ref<ItemData> item = diaryData.m_Subject.As<ItemData>();
    const ItemUpgradeTiers* tiers = item ? item->UpgradeTiers() : nullptr;
    // For items this text is a range of upgrade values, not a count: a first tier of 10 and a last
    // of 55 give "10~55".
    if (tiers && !tiers->m_Upgrades.empty())
        m_ProgressCountText->SetText(
            Format::Composite("{0}~{1}", tiers->m_Upgrades.front().m_Value, tiers->m_Upgrades.back().m_Value));
}

} // namespace Pelanor
