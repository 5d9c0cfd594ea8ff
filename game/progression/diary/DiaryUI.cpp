#include "game/progression/diary/DiaryUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/progression/diary/DiaryController.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/DiaryTab.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(DiaryUI, m_EnemyDiaryTab, m_ItemDiaryTab, m_TabHandler, m_CloseButton, m_ClaimAllButton, m_ClaimAllText);

namespace {

std::vector<DiaryInfoData*> AllEntries()
{
    std::vector<DiaryInfoData*> entries;
    for (const Ref<DiaryCollection>& collection : DiaryManager::Instance->m_DiaryCollections)
        for (const auto& [subject, entry] : collection->Data)
            entries.push_back(entry);
    return entries;
}

int AvailableRewardAmount()
{
    int sum = 0;
    for (const DiaryInfoData* entry : AllEntries()) {
        int amount = 0;
        entry->GetNoOfCurrentlyClaimableReward(&amount);
        sum += amount;
    }
    return sum;
}

} // namespace

void DiaryUI::Start()
{
    UIPanel::Start();
    m_EnemyDiaryTab->Init();
    m_ItemDiaryTab->Init();
    m_ClaimAllButton->OnClick.Subscribe(this, &DiaryUI::OnClaimAll);
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
    GameplayRecords::Instance->OnKillCountRecordUpdated.Subscribe(this, [this](Ref<EnemyEntityData>) { Refresh(); });
    GameplayRecords::Instance->OnItemReceivedRecordUpdated.Subscribe(this, [this](Ref<ItemData>) { Refresh(); });
    for (DiaryInfoData* entry : AllEntries())
        entry->OnCurrentBonusIndexUpdate.Subscribe(this, &DiaryUI::OnCurrentBonusIndexUpdate);
}

bool DiaryUI::IsAvailableNow() { return DiaryController::Instance && DiaryController::Instance->IsUnlocked(); }

void DiaryUI::ShowButton()
{
    if (!IsAvailableNow())
        return;
    _buttonContext->ButtonObject()->SetActive(true);
    _buttonContext->FeatureUnlock()->SetButtonInteraction(true);
    _buttonContext->FeatureUnlock()->Show();
    Refresh();
    OnPopupClosed.Raise();
}

void DiaryUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    PlayShow();
}

Sequence DiaryUI::PlayShow()
{
    const Sequence show = UIPanel::PlayShow();
    m_TabHandler->SwitchToTab(!m_EnemyDiaryTab->HasClaimableReward() && m_ItemDiaryTab->HasClaimableReward() ? 1 : 0);
    Refresh();
    return show;
}

void DiaryUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForUI();
    m_CloseButton->SetInteractable(false);
    _buttonContext->FeatureUnlock()->Hide();
}

void DiaryUI::AfterShow()
{
    m_CloseButton->SetInteractable(true);
    m_TabHandler->CurrentData->Tab.As<DiaryTab>()->ScrollToProperSection();
}

void DiaryUI::BeforeHide()
{
    AdManager::Instance->UnsuppressBanner(this);
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
}

void DiaryUI::Refresh()
{
    if (const auto badge =
            _buttonContext->ButtonObject()->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include))
        badge->ShowIfNeeded(m_EnemyDiaryTab->CountClaimableSteps() + m_ItemDiaryTab->CountClaimableSteps());
    if (!IsVisible())
        return;
    m_EnemyDiaryTab->RefreshAllCards();
    m_ItemDiaryTab->RefreshAllCards();
    const int amount = AvailableRewardAmount();
    m_ClaimAllText->SetText(fmt::format("{} {}", DiaryManager::Instance->m_RewardCurrency->TMPSpriteText, amount));
    m_ClaimAllButton->SetInteractable(amount > 0);
    m_ClaimAllButton->SetObjectActive(_isClaimingAll || (amount > 0 && IsClaimAllButtonUnlocked()));
}

bool DiaryUI::IsClaimAllButtonUnlocked() const
{
    return DiaryManager::Instance->m_ClaimAllIntKey->GetValue() >=
           DiaryManager::Instance->m_ClaimAllUnlockAfterNoOfTask;
}

void DiaryUI::OnCurrentBonusIndexUpdate(DiaryInfoData&, int increaseAmount)
{
    const Ref<SaveSystemIntegerKey> claimed = DiaryManager::Instance->m_ClaimAllIntKey;
    if (!IsClaimAllButtonUnlocked())
        claimed->SetValue(claimed->GetValue() + increaseAmount);
    if (!_isClaimingAll)
        Refresh();
}

void DiaryUI::OnClaimAll()
{
    AudioManager::ButtonClick();
    const int amount = AvailableRewardAmount();
    _isClaimingAll = true;
    for (DiaryInfoData* entry : AllEntries())
        if (const int steps = entry->GetNoOfCurrentlyClaimableReward())
            entry->IncreaseCurrentBonusIndex(steps);
    CurrencyController::Instance->AddCurrency(DiaryManager::Instance->m_RewardCurrency, amount,
                                              m_ClaimAllButton->GetTransform()->Position(), false);
    Refresh();
    const auto finish = [this] {
        _isClaimingAll = false;
        Refresh();
    };
    CallAfter(0.3f, finish, TimeMode::Unscaled);
}

} // namespace Pelanor
