/*
 * Runs the shop panel: it opens and closes it, unlocks its sections, leads to a currency's packs
 * and keeps the sections' clocks current. OnCreate gathers the unlockers and clock entries once,
 * and later shows and updates walk those lists. A request for packs is held in _showPack until the
 * shop is on screen, then used once. What BeforeShow changes outside the shop, such as the banner,
 * the quality settings and the purchase offerer, is handed back in BeforeHide.
 */
#include "game/shops/screen/ShopUI.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/chests/ShopChestTutorial.h"
#include "game/shops/screen/AutoScrollToContentSection.h"
#include "game/shops/screen/ShopUIFX.h"
#include "game/shops/screen/Tab.h"
#include "game/shops/sections/CurrencySection.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/badges/NotificationGroupBadge.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/layout/LayoutHelpers.h"

namespace Pelanor {

REGISTER(ShopPacksLink, m_Button, m_Currency, m_Panel);

namespace UI::Shops {

REGISTER(ShopUI, m_ScrollRect, m_CloseButton, m_TabMenu, m_ShopUIFx, m_ResourceTabLayout, m_LayoutGroupRebuilder,
         m_SectionNavigation, m_CurrencySectionIndex);

void ShopUI::OnCreate()
{
    Base::OnCreate();
    Instance = this;
    // Only what is active now: the unlockers sit beside the canvas, which is off.
    for (const Ref<IPanelUnlocker>& unlocker : GetComponentsInChildren<IPanelUnlocker>())
        _sectionUnlockers.push_back(unlocker);
    if (m_ModalCanvasGroup)
        _canvasModalButton = m_ModalCanvasGroup->GetComponent<Button>();
    // Inactive sections are included, so the clocks of a section that opens later are already in
    // the list. Entries added after this point would not be refreshed.
    for (const Ref<IContainsRefreshable>& holder : GetComponentsInChildren<IContainsRefreshable>(Inactive::Include)) {
        const std::vector<IRefreshable*> entries = holder->GetRefreshable();
        _refreshables.insert(_refreshables.end(), entries.begin(), entries.end());
    }
}

void ShopUI::Start()
{
    Base::Start();
    m_CloseButton->OnClick.Subscribe(this, &ShopUI::OnCloseButtonClicked);
}

void ShopUI::OnDestroy()
{
    Base::OnDestroy();
    // Another shop may have taken over Instance since, and its reference must survive the end of
    // this one.
    if (Instance == this)
        Instance = nullptr;
}

void ShopUI::Initialize(Ref<IPopupButtonContext> context)
{
    // The context may be missing, for instance when the shop is not opened from a button. The
    // tutorial is then still initialized, with null, while the badge is left as it is.
    const Ref<SceneObject> button = context ? context->ButtonObject() : nullptr;
    if (const Ref<ShopChestTutorial> tutorial = GetComponent<ShopChestTutorial>())
        tutorial->Initialize(button ? button->GetComponent<BottomBarStateController>() : nullptr);
    const Ref<NotificationGroupBadge> badge = GetComponent<NotificationGroupBadge>();
    if (badge && button)
        if (const Ref<NotificationBadgeUI> ui = button->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include))
            badge->SetNotificationBadgeUI(ui);
}

Sequence ShopUI::PlayShow()
{
    const Sequence sequence = Base::PlayShow();
    // The sections get their chance to unlock on each show, before the effect starts, because the
    // effect passes over entries that are locked or inactive.
    for (const Ref<IPanelUnlocker>& unlocker : _sectionUnlockers)
        unlocker->TryUnlock();
    m_ShopUIFx->Play();
    return sequence;
}

void ShopUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    if (InventoryQualitySettingHandler::Instance)
        InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForUI();
    // An active canvas means the shop is already up, so a repeated show must not throw the player
    // back to the top of the scroll.
    if (m_Canvas->GetSceneObject()->IsActiveSelf())
        return;
    ResetScroll();
    PurchaseManager::Instance->AddIapPurchaseOfferer(this, true);
}

void ShopUI::AfterShow()
{
    m_CloseButton->SetInteractable(true);
    // Set only when ShowPacks opened the shop. The focus waits until here because the scroll and
    // tabs are on screen only now.
    if (_showPack)
        FocusOnPack();
    if (m_ResourceTabLayout)
        m_ResourceTabLayout->Refresh();
    m_LayoutGroupRebuilder->RebuildLayout();
    AfterPlayedShopUI.Raise();
}

void ShopUI::BeforeHide()
{
    if (InventoryQualitySettingHandler::Instance)
        InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
    // Stops a second press while the hide is playing. AfterShow turns the button on again.
    m_CloseButton->SetInteractable(false);
    PurchaseManager::Instance->RemoveIapPurchaseOfferer(this);
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void ShopUI::AfterHide() { OnShopClosed.Raise(); }

void ShopUI::OnCloseButtonClicked()
{
    if (WorldUITutorialHandler::IsBlocking())
        return;
    AudioManager::ButtonClick();
    PlayHide();
}

void ShopUI::ShowPacks(Ref<Currency> currency)
{
    _showPack = currency;
    // An open shop gets no AfterShow, so the focus is made at once. A closed one keeps the
    // currency in _showPack until AfterShow picks it up.
    if (IsVisible())
        FocusOnPack();
    else
        PlayShow();
}

void ShopUI::FocusOnPack()
{
    // A negative index means that no section is set, and then only the tab is chosen.
    if (m_SectionNavigation && m_CurrencySectionIndex >= 0)
        m_SectionNavigation->ScrollToIndex(m_CurrencySectionIndex);
    // The exchange empties _showPack as it hands the currency over, so the next plain opening does
    // not jump to the same packs.
    m_TabMenu->FocusOnPack(std::exchange(_showPack, nullptr));
}

void ShopUI::ResetScroll() { m_ScrollRect->Content->SetAnchoredPosition({0, 0}); }

void ShopUI::SetPopupCloseOption(bool enabled)
{
    m_CloseButton->SetInteractable(enabled);
    if (_canvasModalButton)
        _canvasModalButton->SetInteractable(enabled);
}

void ShopUI::Update()
{
    const float now = Time::Now();
    // A visible shop refreshes on each update, a hidden one only when more than 5 has passed on
    // the clock. With the last refresh at 100, a hidden shop skips 104 and refreshes at 106.
    if (!IsVisible() && now - _lastRefreshTime <= 5)
        return;
    RefreshAll();
}

void ShopUI::RefreshAll()
{
    _lastRefreshTime = Time::Now();
    for (IRefreshable* entry : _refreshables)
        entry->RefreshValues();
}

} // namespace UI::Shops

void ShopPacksLink::OnCreate() { m_Button->OnClick.Subscribe(this, &ShopPacksLink::OnClick); }

void ShopPacksLink::OnClick()
{
    AudioManager::ButtonClick();
    if (m_Panel)
        m_Panel->PlayHide();
    // The shop may not exist yet, so it is ensured before Instance is read. ShowPacks then either
    // opens it or moves the open one.
    if (PopupButtonLoader::EnsurePopup<ShopUI>() && ShopUI::Instance)
        ShopUI::Instance->ShowPacks(m_Currency);
}

} // namespace Pelanor
