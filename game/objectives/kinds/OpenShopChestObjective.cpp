/*
 * Runs an objective that is met by opening chests of one configured kind. Starting it subscribes a
 * tracker to that chest's opened event, and each event raises a count that is reported as
 * progress. Start then tops up the key or the price of the chest and shows its tutorial, and a
 * click shows the tutorial again with clicks restricted.
 */
#include "game/objectives/kinds/OpenShopChestObjective.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/tasks/ObjectiveTasks.h"
#include "game/shops/chests/ShopChestTutorial.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(ShopChestTracker);
REGISTER(OpenShopChestObjective, m_ShopChestData);

void ShopChestTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // Resumes from the saved count: with 2 saved, the next opening reports 3.
    _currentlyOpenedCount = static_cast<int>(SavedCount());
}

void ShopChestTracker::Setup(Ref<ShopChestData> chest)
{
    _shopChestData = chest;
    _shopChestData->OnChestOpened.Subscribe(this,
                                            [this] { UpdateProgress(static_cast<float>(++_currentlyOpenedCount)); });
}

std::string OpenShopChestObjective::Title() const
{
    if (!m_ShopChestData)
        return Base::Title();
    return TitleOr(LocalizationManager::Instance->CommonFields.Open_X.Get(m_ShopChestData->LocalizedChestName.Get()));
}

Ref<Sprite> OpenShopChestObjective::GetIcon() const { return m_ShopChestData ? m_ShopChestData->m_Icon : nullptr; }

void OpenShopChestObjective::OnInitialize()
{
    Base::OnInitialize();
    SetShowFocusField(false);
    EnsureTracker<ShopChestTracker>();
    ChangeableTitle = false;
}

void OpenShopChestObjective::Start()
{
    Base::Start();
    if (!m_ShopChestData)
        return;
    // Follows Base::Start because starting renews the tracker's subscriptions.
    EnsureTracker<ShopChestTracker>().Setup(m_ShopChestData);
    // Or every restart before collecting would pay for another chest.
    if (IsTaskCompletedAlready)
        return;
    // A chest with a key needs 1 of its key currency; its cost is then left out.
    if (m_ShopChestData->m_HasKey)
        AutoCurrencyMatch::TopUp(m_ShopChestData->m_KeyCurrency, 1);
    else
        AutoCurrencyMatch::TopUp(m_ShopChestData->m_CostCurrency, m_ShopChestData->m_CostAmount);
    ShowTutorial(false);
}

void OpenShopChestObjective::ClickableAction()
{
    // A click made while a panel is opening is ignored.
    if (m_ShopChestData && !UIPanel::IsOpeningUI())
        ShowTutorial(true);
}

void OpenShopChestObjective::ShowTutorial(bool restrictClicks) const
{
    if (ShopChestTutorial::Instance && m_ShopChestData)
        ShopChestTutorial::Instance->ShowChestOpenTutorial(m_ShopChestData, restrictClicks, 0, true);
}

} // namespace Pelanor::ObjectiveSystem::Objectives
