/*
 * Draws one diary card from its page's saved step and its subject's progress, and opens the
 * matching popup on a tap. A derived `Setup` first resolves the subject to its own kind and fills
 * in the icon and name, then hands over to the base, which links card and page to each other and
 * refreshes. The popup follows that link after a claim to call `RefreshUI` again.
 */
#include "game/progression/diary/DiaryCardView.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/progression/diary/DiaryInfoPopupUI.h"

namespace Pelanor {

REGISTER(DiaryCardView, m_Icon, m_NameText, m_ProgressText, m_ProgressFill, m_OverlayCard, m_Button);
REGISTER(EnemyDiaryCardView);
REGISTER(ItemDiaryCardView);

void DiaryCardView::OnCreate() { m_Button->OnClick.Subscribe(this, &DiaryCardView::OnCardClick); }

void DiaryCardView::Setup(Pelanor::DiaryInfoData& diaryInfoData)
{
    // The card points at the page and does not own it, so the page must stay at its address while
    // the card is in use.
    _entry = &diaryInfoData;
    diaryInfoData.View = this;
    RefreshUI();
    OnSetup.Raise();
}

bool DiaryCardView::CanClaimNow() const { return _entry && _entry->GetNoOfCurrentlyClaimableReward() > 0; }

void DiaryCardView::RefreshUI()
{
    if (!_entry || !_entry->m_Subject)
        return;
    const std::span<const DiscoveryBonusData> steps = _entry->BonusData();
    const int progress = _entry->m_Subject->GetCurrentProgressValue();
    if (steps.empty()) {
        m_ProgressText->SetText("0/0");
        m_ProgressFill->SetFillAmount(0);
    } else if (_entry->CurrentBonusIndex() < Count(steps)) {
        // Cover and button are opposites: an undiscovered subject shows the cover and cannot be
        // tapped.
        m_OverlayCard->SetActive(!IsDiscovered());
        m_Button->SetObjectActive(IsDiscovered());
        const int target = steps[std::clamp(_entry->CurrentBonusIndex(), 0, Count(steps) - 1)].m_Target;
        m_ProgressText->SetText(fmt::format("{}/{}", progress, target));
        // With targets 5 and 20, one step claimed and a progress of 8, the text is "8/20" and the
        // bar 0.4. The cast prevents integer division, and a target below 1 never becomes a
        // divisor.
        m_ProgressFill->SetFillAmount(target < 1 ? 0 : std::clamp(static_cast<float>(progress) / target, 0.0f, 1.0f));
    } else {
        // Finished pages keep their cover and button as they were.
        m_ProgressFill->SetFillAmount(1);
        m_ProgressText->SetText(LocalizationManager::Instance->CommonFields.Max.Get());
    }
    OnRefresh.Raise();
}

void EnemyDiaryCardView::Setup(Pelanor::DiaryInfoData& diaryInfoData)
{
    // This must come before the base `Setup`, whose refresh calls `IsDiscovered`, which reads this
    // field. A subject of another kind gives null and counts as undiscovered.
    _enemyData = diaryInfoData.m_Subject.As<EnemyEntityData>();
    if (_enemyData) {
        m_Icon->SetSprite(_enemyData->m_Icon);
        m_NameText->SetText(Localization::ToUpper(_enemyData->GetLocalizedName()));
    }
    DiaryCardView::Setup(diaryInfoData);
}

bool EnemyDiaryCardView::IsDiscovered() const { return _enemyData && _enemyData->GetCurrentProgressValue() > 0; }

void EnemyDiaryCardView::OnCardClick()
{
    AudioManager::ButtonClick();
    EnemyDiaryPopupUI::Instance->Show(*_entry);
}

void ItemDiaryCardView::Setup(Pelanor::DiaryInfoData& diaryInfoData)
{
    _itemData = diaryInfoData.m_Subject.As<ItemData>();
    if (_itemData) {
        m_Icon->SetSprite(_itemData->m_Icon);
        m_NameText->SetText(Localization::ToUpper(_itemData->LocalizedLabel()));
    }
    DiaryCardView::Setup(diaryInfoData);
}

bool ItemDiaryCardView::IsDiscovered() const { return _itemData && _itemData->GetCurrentProgressValue() > 0; }

void ItemDiaryCardView::OnCardClick()
{
    AudioManager::ButtonClick();
    ItemDiaryPopupUI::Instance->Show(*_entry);
}

} // namespace Pelanor
