#include "game/progression/blessings/BlessingItemListUI.h"

#include "engine/content/Register.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

REGISTER(BlessingItemListUI, m_Root);

void BlessingItemListUI::Start()
{
    m_Root->SetActive(_isVisible);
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
    return m_Root->GetComponentsInChildren<BlessingItem>(Inactive::Include);
}

void BlessingItemListUI::Show()
{
    RefreshItems();
    _isVisible = true;
    m_Root->SetActive(true);
}

void BlessingItemListUI::Hide()
{
    _isVisible = false;
    m_Root->SetActive(false);
}

void BlessingItemListUI::RefreshItems()
{
    for (const Ref<BlessingItem>& item : BlessingItems()) {
        item->Initialize();
        item->RefreshStateFromSavedData();
    }
}

} // namespace Pelanor
