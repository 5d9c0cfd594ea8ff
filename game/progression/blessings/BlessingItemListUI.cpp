/*
 * Keeps a screen's blessing cards in step with the manager. The first `Show` fills and initializes
 * the list, then each `Show` refreshes the cards and turns the root on; while shown, `Update`
 * drives their timers. Starting a blessing from a card refreshes the whole list, and the manager's
 * events refresh the cards of the type that changed.
 */
#include "game/progression/blessings/BlessingItemListUI.h"

#include "engine/content/Register.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItemListUI, m_Root, m_BlessingItems);

void BlessingItemListUI::OnCreate() { SetRootActive(false); }

void BlessingItemListUI::OnEnable() { SubscribeToBlessingEvents(); }

void BlessingItemListUI::OnDisable() { UnsubscribeFromBlessingEvents(); }

// Called from both `OnEnable` and `Initialize`: the second call catches a manager that did not
// exist at the first, and the flag prevents a double subscription.
void BlessingItemListUI::SubscribeToBlessingEvents()
{
    if (_isSubscribedToBlessingEvents || !BlessingManager::Instance)
        return;
    BlessingManager::Instance->OnBlessingItemActivated.Subscribe(this, &BlessingItemListUI::OnBlessingItemChanged);
    BlessingManager::Instance->OnBlessingItemDeActivated.Subscribe(this, &BlessingItemListUI::OnBlessingItemChanged);
    _isSubscribedToBlessingEvents = true;
}

void BlessingItemListUI::UnsubscribeFromBlessingEvents()
{
    if (!_isSubscribedToBlessingEvents)
        return;
    // The manager may be gone already. The flag is cleared either way, so the next enable
    // subscribes to whichever manager exists then.
    if (BlessingManager::Instance) {
        BlessingManager::Instance->OnBlessingItemActivated.UnsubscribeAll(this);
        BlessingManager::Instance->OnBlessingItemDeActivated.UnsubscribeAll(this);
    }
    _isSubscribedToBlessingEvents = false;
}

void BlessingItemListUI::Initialize()
{
    if (_isInitialized)
        return;
    SubscribeToBlessingEvents();
    PopulateBlessingItemsIfNeeded();
    for (const Ref<BlessingItem>& item : m_BlessingItems) {
        item->Initialize();
        item->SetConsumeCallback({this, &BlessingItemListUI::RefreshItems});
    }
    _isInitialized = true;
}

// An authored list wins over the search. The root is usually off at this point, so the search
// includes inactive cards. Refreshes come through here again while the list is empty, hence the
// error is logged once.
void BlessingItemListUI::PopulateBlessingItemsIfNeeded()
{
    if (!m_BlessingItems.empty())
        return;
    if (!m_Root) {
        if (!std::exchange(_hasLoggedMissingRoot, true))
            Log::Error("BlessingItemListUI on " + GetSceneObject()->Name() + " requires a root reference.");
        return;
    }
    m_BlessingItems = m_Root->GetComponentsInChildren<BlessingItem>(Inactive::Include);
}

std::vector<Ref<BlessingItem>> BlessingItemListUI::BlessingItems() const
{
    // The manager reads the cards of the screen's template too, which must stay as it was loaded.
    if (m_BlessingItems.empty() && m_Root)
        return m_Root->GetComponentsInChildren<BlessingItem>(Inactive::Include);
    return m_BlessingItems;
}

void BlessingItemListUI::Update()
{
    if (!_isVisible)
        return;
    for (const Ref<BlessingItem>& item : m_BlessingItems)
        item->UpdateTimerWhenConsumed();
}

void BlessingItemListUI::Show()
{
    if (!_isInitialized)
        Initialize();
    // Refreshed before the root goes on, so the cards do not appear with an outdated state.
    RefreshItems();
    SetRootActive(true);
    _isVisible = true;
}

void BlessingItemListUI::Hide()
{
    SetRootActive(false);
    _isVisible = false;
}

// Leaves `_isVisible` alone: a caller who turns the root on directly gets no timer updates, which
// need `Show`.
void BlessingItemListUI::SetRootActive(bool active)
{
    if (m_Root)
        m_Root->SetActive(active);
}

void BlessingItemListUI::RefreshItems()
{
    PopulateBlessingItemsIfNeeded();
    for (const Ref<BlessingItem>& item : m_BlessingItems)
        item->RefreshStateFromSavedData();
}

// Matches by boost type, since the card in the event may belong to the screen's template and not
// be in this list. Unlike the manager's `RefreshOthersOfType`, it refreshes the changed card as
// well.
void BlessingItemListUI::OnBlessingItemChanged(Ref<BlessingItem> changed)
{
    PopulateBlessingItemsIfNeeded();
    for (const Ref<BlessingItem>& item : m_BlessingItems)
        if (changed && item->Data.BoostType() == changed->Data.BoostType())
            item->RefreshStateFromSavedData();
}

} // namespace Pelanor
