#include "game/progression/blessings/BlessingItemListUI.h"

#include "engine/content/Register.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItemListUI, m_Root);

void BlessingItemListUI::Start()
{
    SetRootActive(_isVisible);
    const auto refresh = [this](Ref<BlessingItem>) { RefreshItems(); };
    BlessingManager::Instance->OnBlessingItemActivated.Subscribe(this, refresh);
    BlessingManager::Instance->OnBlessingItemDeActivated.Subscribe(this, refresh);
}

void BlessingItemListUI::Update()
{
    if (!_isVisible)
        return;
    for (const Ref<BlessingItem>& item : BlessingItems())
        item->UpdateTimerWhenConsumed();
}

std::vector<Ref<BlessingItem>> BlessingItemListUI::BlessingItems() const
{
    if (m_Root)
        return m_Root->GetComponentsInChildren<BlessingItem>(Inactive::Include);
    if (!std::exchange(_hasLoggedMissingRoot, true))
        Log::Error("BlessingItemListUI on " + GetSceneObject()->Name() + " requires a root reference.");
    return {};
}

void BlessingItemListUI::Show()
{
    RefreshItems();
    _isVisible = true;
    SetRootActive(true);
}

void BlessingItemListUI::Hide()
{
    _isVisible = false;
    SetRootActive(false);
}

void BlessingItemListUI::SetRootActive(bool active)
{
    if (m_Root)
        m_Root->SetActive(active);
}

void BlessingItemListUI::RefreshItems()
{
    for (const Ref<BlessingItem>& item : BlessingItems()) {
        item->Initialize();
        item->RefreshStateFromSavedData();
    }
}

} // namespace Pelanor
