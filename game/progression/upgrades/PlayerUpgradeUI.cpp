/*
 * Runs the player's upgrade screen: its currency labels, its popup size and what happens around
 * opening and closing. It changes no stat itself but listens to the data's StatUpgradeEvent,
 * refreshes the labels and remembers that something was upgraded while it was visible. BeforeShow
 * and BeforeHide are a pair: the banner, the purchase offerer and the bottom bar are changed in
 * the first and put back in the second. The layout's original measures are captured once, and
 * later sizes are worked out from them.
 */
#include "game/progression/upgrades/PlayerUpgradeUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/labels/CurrencyLabelSimple.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUIFx.h"
#include "game/progression/upgrades/UpgradeStatItemPlayer.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"

namespace Pelanor {

REGISTER(PlayerUpgradeUI, m_PlayerData, m_CurrencyLabels, m_CurrencyLabelLayoutGroup, m_OnlyShowRequiredCurrencies,
         m_PopupRect, m_ScrollViewRect, m_CurrencyOverflowExtraHeight, m_CloseButton, m_UnlockedBoolKey,
         m_PlayerUpgradeUIFx);

void PlayerUpgradeUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    // The modal background is optional, so the button stays empty without one and
    // SetModalVisibilityOnClick then does nothing.
    if (m_ModalCanvasGroup)
        _canvasModalButton = m_ModalCanvasGroup->GetComponent<Button>();
    CaptureLayoutBase();
}

void PlayerUpgradeUI::CaptureLayoutBase()
{
    // Captures only once, because the popup may already be enlarged later on. With a height of
    // 1000 and an extra of 80, a second capture would store 1080 and the next overflow would make
    // it 1160.
    if (std::exchange(_layoutBaseCaptured, true))
        return;
    _basePopupHeight = m_PopupRect->Height();
    _baseScrollViewY = m_ScrollViewRect->AnchoredPosition().y;
}

void PlayerUpgradeUI::Start()
{
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
    // Subscribed from Start until OnDestroy, not just while shown, so upgrades made elsewhere
    // reach the labels too.
    m_PlayerData->StatUpgradeEvent.Subscribe(this, &PlayerUpgradeUI::OnStatUpgraded);
}

void PlayerUpgradeUI::OnDestroy()
{
    // The data is an asset that the screen does not own, so the handler has to be removed before
    // the screen goes.
    if (m_PlayerData)
        m_PlayerData->StatUpgradeEvent.Unsubscribe(this, &PlayerUpgradeUI::OnStatUpgraded);
    UIPanel::OnDestroy();
}

bool PlayerUpgradeUI::IsUnlocked() const { return m_UnlockedBoolKey->GetValue(); }

std::vector<Ref<UpgradeStatItemPlayer>> PlayerUpgradeUI::GetUpgradeStatItemPlayerList() const
{
    // By their own flags, so that a tutorial finds the rows before the screen shows.
    auto rows = GetComponentsInChildren<UpgradeStatItemPlayer>(Inactive::Include);
    std::erase_if(rows, [](const Ref<UpgradeStatItemPlayer>& row) { return !row->GetSceneObject()->IsActiveSelf(); });
    return rows;
}

// Null when no row is active, so callers must check.
Ref<Button> PlayerUpgradeUI::GetFirstItemButton() const
{
    const auto rows = GetUpgradeStatItemPlayerList();
    return rows.empty() ? nullptr : rows.front()->GetButton();
}

void PlayerUpgradeUI::SetModalVisibilityOnClick(bool closes)
{
    if (_canvasModalButton)
        _canvasModalButton->SetInteractable(closes);
}

void PlayerUpgradeUI::OnStatUpgraded()
{
    // Level-up rewards come through the same event while the screen is closed; they must not make its next closing
    // play the upgrade particle.
    _statUpgraded |= IsVisible();
    UpdateCurrencyLabels();
}

void PlayerUpgradeUI::UpdateCurrencyLabels()
{
    const std::vector<Ref<Currency>> currencies = m_OnlyShowRequiredCurrencies
                                                      ? m_PlayerData->GetCurrentlyRequiredCurrencies()
                                                      : m_PlayerData->GetCurrenciesNeededSoFarInUpgrade();
    int shown = 0;
    for (const Ref<CurrencyLabelSimple>& label : m_CurrencyLabels) {
        const bool needed = Contains(currencies, label->TargetCurrency);
        label->SetObjectActive(needed);
        shown += needed;
    }

    // UpdateCurrencyLabels is public and may be called before OnCreate, so the measures are
    // secured here as well.
    CaptureLayoutBase();
    // Four labels fit in the normal height. A fifth makes the popup taller by the extra and moves
    // the scroll view down by the same amount; going back to four restores both, since each is set
    // from its base value.
    const float extra = shown > CurrencyLabelsPerRow ? m_CurrencyOverflowExtraHeight : 0;
    m_PopupRect->SetSize(Axis::Vertical, _basePopupHeight + extra);
    m_ScrollViewRect->SetAnchoredPosition({m_ScrollViewRect->AnchoredPosition().x, _baseScrollViewY - extra});

    // An earlier rebuild still waiting would switch the layout group off in the middle of the new
    // one.
    _labelLayoutRebuild.Stop();
    _labelLayoutRebuild = StartBound(RebuildCurrencyLabelLayout());
}

Routine PlayerUpgradeUI::RebuildCurrencyLabelLayout()
{
    // The labels settle their sizes over a few frames; the layout runs only then, and rests afterwards.
    co_await Frames(3);
    m_CurrencyLabelLayoutGroup->SetEnabled(true);
    Layout::MarkForRebuild(RectOf(m_CurrencyLabelLayoutGroup));
    co_await Frames(3);
    m_CurrencyLabelLayoutGroup->SetEnabled(false);
}

void PlayerUpgradeUI::BeforeShow()
{
    // The ad manager may be absent, here and in BeforeHide.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    UpdateCurrencyLabels();
    PurchaseManager::Instance->AddIapPurchaseOfferer(this, true);
    OnUIOpened.Raise();
    UINavigator::Instance->Close(UIViewId::BottomBar);
    m_PlayerUpgradeUIFx->Play();
}

void PlayerUpgradeUI::AfterShow()
{
    UIPanel::AfterShow();
    // The close button works only from here until BeforeHide, so a press cannot start hiding the
    // screen during its transitions.
    m_CloseButton->SetInteractable(true);
    OnUIOpenedAfterShow.Raise();
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForUI();
}

void PlayerUpgradeUI::BeforeHide()
{
    InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
    m_CloseButton->SetInteractable(false);
    // Reads and clears the flag in one step: several upgrades in one visit play the particle once,
    // and the next visit starts afresh.
    if (std::exchange(_statUpgraded, false))
        LevelController::Instance->PlayerEntity->GetComponentInChildren<ZodeFeedbacks>()->PlayUpgradeParticle();
    PurchaseManager::Instance->RemoveIapPurchaseOfferer(this);
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    UINavigator::Instance->Open(UIViewId::BottomBar);
    OnUIClosed.Raise();
}

} // namespace Pelanor
