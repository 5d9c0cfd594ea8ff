#include "game/progression/diary/DiaryCardView.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/progression/diary/DiaryInfoPopupUI.h"

namespace Pelanor {

REGISTER(DiaryCardView, m_Icon, m_ProgressFill, m_NameText, m_ProgressText, m_OverlayCard, m_Button);
REGISTER(EnemyDiaryCardView);
REGISTER(ItemDiaryCardView);

void DiaryCardView::Setup(DiaryInfoData& entry)
{
    _entry = &entry;
    entry.View = this;
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        OnCardClick();
    });
    OnSetup.Raise();
    RefreshUI();
}

bool DiaryCardView::CanClaimNow() const { return _entry->GetNoOfCurrentlyClaimableReward() > 0; }

bool DiaryCardView::IsDiscovered() const { return _entry->m_Subject->GetCurrentProgressValue() > 0; }

void DiaryCardView::RefreshUI()
{
    m_OverlayCard->SetActive(!IsDiscovered());
    m_Button->SetObjectActive(IsDiscovered());

    const DiscoveryBonusData* step = _entry->NextStep();
    const bool isMaxed = !step && !_entry->BonusData().empty();
    m_ProgressFill->SetFillAmount(isMaxed ? 1 : _entry->StepFill());
    if (step)
        m_ProgressText->SetText(fmt::format("{}/{}", _entry->m_Subject->GetCurrentProgressValue(), step->m_Target));
    else
        m_ProgressText->SetText(isMaxed ? LocalizationManager::Instance->CommonFields.Max.Get() : "0/0");
    OnRefresh.Raise();
}

void EnemyDiaryCardView::Setup(DiaryInfoData& entry)
{
    const Ref<EnemyEntityData> enemy = entry.m_Subject.As<EnemyEntityData>();
    m_Icon->SetSprite(enemy->m_Icon);
    m_NameText->SetText(enemy->LocalizedEnemyName);
    DiaryCardView::Setup(entry);
}

void EnemyDiaryCardView::OnCardClick() { EnemyDiaryPopupUI::Instance->Show(*_entry); }

void ItemDiaryCardView::Setup(DiaryInfoData& entry)
{
    const Ref<ItemData> item = entry.m_Subject.As<ItemData>();
    m_Icon->SetSprite(item->m_Icon);
    m_NameText->SetText(item->m_LocalizedLabel);
    DiaryCardView::Setup(entry);
}

void ItemDiaryCardView::OnCardClick() { ItemDiaryPopupUI::Instance->Show(*_entry); }

} // namespace Pelanor
