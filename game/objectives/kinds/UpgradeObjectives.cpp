/*
 * Counts stat upgrades towards an objective's maximum value. A derived tracker passes its upgrade
 * data to Watch, which restores the saved count and subscribes OnUpgraded; that raises and reports
 * the count, makes the objective ready at the maximum and finally calls OnCounted. The objective
 * here counts the player's own stats and opens the upgrade panel on a click.
 */
#include "game/objectives/kinds/UpgradeObjectives.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(UpgradeCountTracker);
REGISTER(UpgradeAnyStatLevelTracker);
REGISTER(UpgradeAnyStatLevelObjective);

void UpgradeCountTracker::Watch(BaseUpgradeData& data)
{
    // Restored before subscribing, so the first event adds to the saved count.
    _upgradeCompletedAlready = static_cast<int>(SavedCount());
    data.StatUpgradeEvent.Subscribe(this, &UpgradeCountTracker::OnUpgraded);
}

void UpgradeCountTracker::OnUpgraded()
{
    // With a maximum of 3, a fourth upgrade stops here and is neither counted nor passed to
    // OnCounted.
    if (static_cast<float>(_upgradeCompletedAlready) >= Progressable().MaxValue())
        return;
    UpdateProgress(static_cast<float>(++_upgradeCompletedAlready));
    // The report has made it ready already; a second ready moment would repeat its listeners, and a side quest would
    // send its analytics twice.
    if (static_cast<float>(_upgradeCompletedAlready) >= Progressable().MaxValue() && !Objective->IsReadyToCollect)
        Objective->SetAsReadyToCollect();
    OnCounted();
}

void UpgradeAnyStatLevelTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // Needs a LevelController that exists and has its upgrade data.
    Watch(*LevelController::Instance->PlayerUpgradeData());
}

std::string UpgradeAnyStatLevelObjective::Title() const
{
    return TitleOr(LocalizationManager::Instance->CommonFields.UpgradeAnyStats.Get());
}

Ref<Sprite> UpgradeAnyStatLevelObjective::GetIcon() const
{
    return ObjectiveManager::Instance->IconCollection()->UpgradeAnyStatsIcon;
}

void UpgradeAnyStatLevelObjective::OnInitialize()
{
    Base::OnInitialize();
    SetShowFocusField(false);
    EnsureTracker<UpgradeAnyStatLevelTracker>();
    ChangeableTitle = false;
}

void UpgradeAnyStatLevelObjective::ClickableAction()
{
    if (PlayerUpgradeUI::Instance)
        PlayerUpgradeUI::Instance->PlayShow();
}

} // namespace Pelanor::ObjectiveSystem::Objectives
