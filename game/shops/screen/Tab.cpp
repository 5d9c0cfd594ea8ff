/*
 * Runs the shop's tabs: it unlocks them by player level, shows one page of content at a time and
 * scrolls to a currency's card. TabMenu drives the others, one frame after it starts or is
 * enabled, by asking each tab to unlock and then selecting the first. A request to focus takes its
 * own delayed route through SelectTab to the chosen content. IsUnlocked is the shared state, since
 * it decides both a tab's visuals and whether its button can be pressed.
 */
#include "game/shops/screen/Tab.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

namespace Pelanor {

REGISTER(TabContent, m_ScrollRect, m_TabBasedOnCurrency);
REGISTER(Tab, UnlocksAt, TabButton, TabContent, ActiveVisual, LockedVisual, m_Bg);
REGISTER(TabMenu, m_Tabs, m_ActiveColor, m_NormalColor);

bool TabContent::HasPack(Ref<Currency> currency) const { return currency && m_TabBasedOnCurrency.contains(currency); }

void TabContent::ResetScroll()
{
    if (!m_ScrollRect)
        return;
    m_ScrollRect->SetVerticalPosition(1);
    // The pack rows scroll sideways: their start is the left end, and the top alone would leave them where they were.
    m_ScrollRect->SetHorizontalPosition(0);
}

void TabContent::FocusOnPack(Ref<Currency> currency)
{
    if (!currency || !HasPack(currency) || !m_ScrollRect)
        return ResetScroll();
    const Ref<RectTransform> card = m_TabBasedOnCurrency.at(currency);
    StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(m_ScrollRect, card, 2));
}

void Tab::TryToUnlockIfNeeded()
{
    UpdateVisual();
    if (IsUnlocked)
        return;
    const Ref<UserLevelsData> levels = LevelController::Instance->UsersLevelData();
    // One is added to the tier before comparing: with UnlocksAt at 5, tier 3 gives 4 and stays
    // locked, while tier 4 gives 5 and opens.
    if (levels->GetCurrentTier(CurrencyManager::Instance->XpCurrency->CurrencyInAccount()) + 1 < UnlocksAt)
        return;
    IsUnlocked = true;
    UpdateVisual();
    OnUnlock.Raise();
}

void Tab::UpdateVisual()
{
    if (ActiveVisual)
        ActiveVisual->SetActive(IsUnlocked);
    if (LockedVisual)
        LockedVisual->SetActive(!IsUnlocked);
}

void Tab::SetTabColor(Color color)
{
    if (m_Bg)
        m_Bg->SetColor(color);
}

void TabMenu::Start()
{
    for (const Ref<Tab>& tab : m_Tabs)
        tab->TabButton->OnClick.Subscribe(this, [this, tab] { SelectTab(tab); });
    StartRoutine(UnlockAndSelectFirst());
}

void TabMenu::OnEnable() { StartRoutine(UnlockAndSelectFirst()); }

Routine TabMenu::UnlockAndSelectFirst()
{
    co_await NextFrame();
    for (const Ref<Tab>& tab : m_Tabs)
        tab->TryToUnlockIfNeeded();
    if (!m_Tabs.empty())
        SelectTab(m_Tabs.front());
}

void TabMenu::SelectTab(Ref<Tab> selected)
{
    for (const Ref<Tab>& tab : m_Tabs) {
        const Ref<SceneObject> content = tab->TabContent->GetSceneObject();
        // The scroll is reset while the content is still active, so a page being left is back at
        // its start when it is next opened.
        if (content->IsActiveInHierarchy())
            tab->TabContent->ResetScroll();
        content->SetActive(tab == selected);
        tab->TabButton->SetInteractable(tab != selected && tab->IsUnlocked);
        tab->SetTabColor(tab == selected ? m_ActiveColor : m_NormalColor);
    }
}

void TabMenu::FocusOnPack(Ref<Currency> currency) { StartRoutine(FocusAfterFrames(currency)); }

Routine TabMenu::FocusAfterFrames(Ref<Currency> currency)
{
    co_await Frames(3);
    if (m_Tabs.empty())
        co_return;
    // If no tab sells the currency, the first one stays chosen and its FocusOnPack just resets the
    // scroll.
    Ref<Tab> chosen = m_Tabs.front();
    for (const Ref<Tab>& tab : m_Tabs) {
        if (tab->TabContent->HasPack(currency)) {
            chosen = tab;
            break;
        }
    }
    // Selecting comes first because it resets content already on show, which would undo an earlier
    // focus, and because it turns the content on before its scroll routine starts.
    SelectTab(chosen);
    chosen->TabContent->FocusOnPack(currency);
}

} // namespace Pelanor
