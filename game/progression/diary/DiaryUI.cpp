/*
 * Runs the diary screen from its opening button to its closing, and keeps a running sum of the
 * rewards that can be claimed. Initialize supplies the button's context, which showing the button
 * or the panel depends on. Each opening refreshes the cards, recounts all entries, picks a tab and
 * scrolls to a reward. Between recounts, events from the tabs and entries correct the sum one
 * entry at a time. _rewardDic holds each entry's share of _availableRewardAmount, so the two must
 * change together; OnClaimAll parts them only while it pays out.
 */
#include "game/progression/diary/DiaryUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIElement.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/progression/diary/DiaryController.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/diary/DiaryTab.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationGroupBadge.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(DiaryUI, m_EnemyDiaryTab, m_ItemDiaryTab, m_TabHandler, m_EnemyNotificationSource, m_ItemNotificationSource,
         m_CloseButton, m_ClaimAllButton, m_ClaimAllText);

namespace {

std::vector<DiaryInfoData*> AllEntries()
{
    // Gathers pointers to the entries of all collections; the entries themselves stay with their
    // collections.
    std::vector<DiaryInfoData*> entries;
    for (const Ref<DiaryCollection>& collection : DiaryManager::Instance->m_DiaryCollections)
        for (const auto& [subject, entry] : collection->Data)
            entries.push_back(entry);
    return entries;
}

} // namespace

void DiaryUI::Initialize(Ref<IPopupButtonContext> context)
{
    // Only the first call has an effect; later ones keep the first context.
    if (std::exchange(_buttonInitialized, true))
        return;
    _buttonContext = context;
    const Ref<SceneObject> button = context->ButtonObject();
    m_OpenButtonElement = button->GetComponent<Dravenhold::UIElement>();
    if (m_OpenButtonElement)
        m_OpenButtonElement->Initialize();
    if (const Ref<NotificationGroupBadge> group = button->GetComponent<NotificationGroupBadge>()) {
        // The sources are assigned before the group is initialized with them.
        group->m_Transforms = {m_EnemyNotificationSource, m_ItemNotificationSource};
        group->Initialize();
    }
    if (DiaryController::Instance)
        DiaryController::Instance->RegisterUI(this);
}

void DiaryUI::OnCreate()
{
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &DiaryUI::OnCloseButtonClicked);
    m_ClaimAllButton->OnClick.Subscribe(this, &DiaryUI::OnClaimAll);
}

void DiaryUI::Start()
{
    UIPanel::Start();
    m_EnemyDiaryTab->Init();
    m_ItemDiaryTab->Init();
    RebuildRewardDic();
    m_EnemyDiaryTab->OnUpdate.Subscribe(this, &DiaryUI::OnDiaryUpdate);
    m_ItemDiaryTab->OnUpdate.Subscribe(this, &DiaryUI::OnDiaryUpdate);
    for (DiaryInfoData* entry : AllEntries())
        entry->OnCurrentBonusIndexUpdate.Subscribe(this, &DiaryUI::OnCurrentBonusIndexUpdate);
}

void DiaryUI::OnDestroy()
{
    m_EnemyDiaryTab->UnInit();
    m_ItemDiaryTab->UnInit();
    for (const OptionalRef<Transform>& source : {m_EnemyNotificationSource, m_ItemNotificationSource})
        if (const Ref<INotificationBadge> badge = source ? source->GetComponent<INotificationBadge>() : nullptr)
            badge->Deinitialize();
    // The entries outlive the screen.
    for (DiaryInfoData* entry : AllEntries())
        entry->OnCurrentBonusIndexUpdate.UnsubscribeAll(this);
    m_CloseButton->OnClick.UnsubscribeAll(this);
    m_ClaimAllButton->OnClick.UnsubscribeAll(this);
    UIPanel::OnDestroy();
}

bool DiaryUI::IsAvailableNow() { return DiaryController::Instance && DiaryController::Instance->IsUnlocked(); }

void DiaryUI::ShowButton()
{
    if (!IsAvailableNow())
        return;
    _buttonContext->RevealButton(m_OpenButtonElement);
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
    // Tab 1 opens only when the items have a reward and the enemies have none. With rewards in
    // both, or in neither, tab 0 opens.
    m_TabHandler->SwitchToTab(!m_EnemyDiaryTab->HasClaimableReward() && m_ItemDiaryTab->HasClaimableReward() ? 1 : 0);
    return show;
}

void DiaryUI::BeforeShow()
{
    UIPanel::BeforeShow();
    // Held under this screen as its owner until BeforeHide releases it.
    AdManager::Instance->SuppressBanner(this);
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForUI();
    _disableDicUpdate = false;
    // The tabs ignore record changes while they are inactive, so cards and tally catch up here.
    m_EnemyDiaryTab->RefreshAllCards();
    m_ItemDiaryTab->RefreshAllCards();
    RebuildRewardDic();
    // Stays off until AfterShow, so the screen cannot be closed by its button during the opening
    // animation.
    m_CloseButton->SetInteractable(false);
    _buttonContext->FeatureUnlock()->SetButtonInteraction(false);
    if (m_OpenButtonElement)
        m_OpenButtonElement->Hide();
    else
        _buttonContext->FeatureUnlock()->Hide();
}

void DiaryUI::AfterShow()
{
    UIPanel::AfterShow();
    m_CloseButton->SetInteractable(true);
    // Relies on PlayShow having chosen the tab, and on the handler's tabs being DiaryTabs.
    m_TabHandler->CurrentData->Tab.As<DiaryTab>()->ScrollToProperSection();
}

void DiaryUI::OnCloseButtonClicked()
{
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
    AudioManager::ButtonClick();
    PlayHide();
}

void DiaryUI::BeforeHide()
{
    AdManager::Instance->UnsuppressBanner(this);
    // Also when another feature closes it by its id: the world must be drawn again.
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
}

// The tally

void DiaryUI::RebuildRewardDic()
{
    _rewardDic.clear();
    _availableRewardAmount = 0;
    for (DiaryInfoData* entry : AllEntries()) {
        int total = 0;
        // Entries with nothing to claim are left out. Two entries with totals of 10 and 5 give two
        // records and a sum of 15.
        if (const int count = entry->GetNoOfCurrentlyClaimableReward(&total)) {
            _rewardDic[entry] = {count, total};
            _availableRewardAmount += total;
        }
    }
    UpdateClaimAllText();
    UpdateClaimAllButton();
}

void DiaryUI::UpdateRewardDic(DiaryInfoData& entry)
{
    if (_disableDicUpdate)
        return;
    // The old share is taken off before the new one is added: with a sum of 30, an entry going
    // from 10 to 15 gives 20 and then 35. The amount must be read before the erase, which removes
    // the record that the pointer refers to.
    if (const DiaryInfoAdditionalData* tallied = _rewardDic.Find(&entry)) {
        _availableRewardAmount -= tallied->RewardAmount;
        _rewardDic.erase(&entry);
        UpdateClaimAllText();
    }
    int total = 0;
    if (const int count = entry.GetNoOfCurrentlyClaimableReward(&total)) {
        _availableRewardAmount += total;
        _rewardDic[&entry] = {count, total};
        UpdateClaimAllText();
    }
}

void DiaryUI::OnDiaryUpdate(DiaryInfoData& entry)
{
    UpdateRewardDic(entry);
    UpdateClaimAllButton();
}

void DiaryUI::OnCurrentBonusIndexUpdate(DiaryInfoData& entry, int increaseAmount)
{
    UpdateRewardDic(entry);
    // Counted before the button is updated, so the claim that reaches the threshold can also
    // reveal the button.
    TryUnlockClaimAllKey(increaseAmount);
    UpdateClaimAllButton();
}

void DiaryUI::UpdateClaimAllText()
{
    m_ClaimAllText->SetText(
        fmt::format("{} {}", DiaryManager::Instance->m_RewardCurrency->TMPSpriteText, _availableRewardAmount));
}

void DiaryUI::UpdateClaimAllButton()
{
    // Undoes the lock that OnClaimAll puts on the button.
    m_ClaimAllButton->SetInteractable(true);
    m_ClaimAllButton->SetObjectActive(IsClaimAllButtonUnlocked() && _availableRewardAmount > 0);
}

bool DiaryUI::IsClaimAllButtonUnlocked() const
{
    return DiaryManager::Instance->m_ClaimAllIntKey->GetValue() >=
           DiaryManager::Instance->m_ClaimAllUnlockAfterNoOfTask;
}

void DiaryUI::TryUnlockClaimAllKey(int increaseAmount)
{
    const Ref<SaveSystemIntegerKey> claimed = DiaryManager::Instance->m_ClaimAllIntKey;
    // Counting stops once the threshold is reached, though the last step may pass it: with a
    // threshold of 10, a value of 9 and an increase of 3 end at 12.
    if (!IsClaimAllButtonUnlocked())
        claimed->SetValue(claimed->GetValue() + increaseAmount);
}

void DiaryUI::OnClaimAll()
{
    // While this is set, UpdateRewardDic returns at once, so entry events raised in the loop leave
    // the sum to be paid untouched.
    _disableDicUpdate = true;
    // The tally is moved into a local, leaving the member empty, so nothing can change the map
    // while the loop walks it.
    const auto tallied = std::exchange(_rewardDic, {});
    for (const auto& [entry, claim] : tallied) {
        entry->IncreaseCurrentBonusIndex(claim.NoOfReward);
        if (entry->View)
            entry->View->RefreshUI();
    }
    _disableDicUpdate = false;
    // Pays the whole sum at once, so it has to come before the reset to zero.
    CurrencyController::Instance->AddCurrency(DiaryManager::Instance->m_RewardCurrency, _availableRewardAmount,
                                              m_ClaimAllButton->GetTransform()->Position(), false);
    _availableRewardAmount = 0;
    // Comes after the loop, because an entry's event would make the button pressable again.
    m_ClaimAllButton->SetInteractable(false);
    UpdateClaimAllText();
    // Leaves the button visible but locked for 0.3 seconds, then hides it if nothing new can be
    // claimed. Unscaled time keeps this working while game time is stopped.
    CallAfter(0.3f, &DiaryUI::UpdateClaimAllButton, TimeMode::Unscaled);
    AudioManager::ButtonClick();
}

} // namespace Pelanor
