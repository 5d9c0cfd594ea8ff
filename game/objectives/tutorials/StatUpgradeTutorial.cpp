#include "game/objectives/tutorials/StatUpgradeTutorial.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/dialogue/ZodeClawQuestIntroduction.h"
#include "game/objectives/tutorials/ScriptableInteger.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/ui/bottombar/BottomBarButtons.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor::Tutorials {

namespace {

/// Pays for the first upgrade.
constexpr int64_t MeatNeeded = 16;

// The crab's base handling is read where it is used, through its instance: the crab comes with the level, after this
// lesson's first frame.
int64_t MeatEverGathered() { return CurrencyManager::Instance->MeatCurrency->TotalCumulativeAmount; }
WorldUITutorialHandler& Overlay() { return *WorldUITutorialHandler::Instance; }

} // namespace

REGISTER(StatUpgradeTutorial, m_ObjectiveEventToShowTutorial, m_BottomBarStateController, m_ButtonUnlockDelay,
         m_RequiredXp);

void StatUpgradeTutorial::OnCreate()
{
    if (m_ObjectiveEventToShowTutorial)
        m_ObjectiveEventToShowTutorial->ObjectiveStartedEvent.Subscribe(this, &StatUpgradeTutorial::PointAtButton);
}

void StatUpgradeTutorial::Start()
{
    m_BottomBarStateController->SetButtonInteraction(SaveSystem::GetBool(ShowedStatTutorialKey));
    PlayerUpgradeUI::Instance->OnUIOpened.Subscribe(this, &StatUpgradeTutorial::HidePointer);
    _initialTotalCumulativeMeat = MeatEverGathered();
    LevelController::WhenLevelLoaded({this, &StatUpgradeTutorial::OnLevelLoaded});
}

void StatUpgradeTutorial::OnLevelLoaded()
{
    if (LevelManager::Instance->CurrentChapterId() != ChapterId::Chapter1)
        return;
    _zodeClawQuestIntroduction = ZodeClawQuestIntroduction::Instance;
    const bool bought = SaveSystem::GetBool(UpgradedPlayerStatForFirstTime);
    if (!SaveSystem::GetBool(ShowedStatTutorialKey)) {
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &StatUpgradeTutorial::OnBaseEntered);
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this, &StatUpgradeTutorial::OnBaseEntered);
    }
    // Also after a restart between the unlock and the purchase, or the hand-over would never come.
    if (bought) {
        ArmHandOver();
        return;
    }
    // Also once the button is unlocked: after a restart between the unlock and the purchase the first purchase would
    // never be guided nor recorded, so the hand-over to the claw quest would never come, and the open button would
    // have no hand on it.
    PlayerUpgradeUI::Instance->OnUIOpenedAfterShow.Subscribe(this, &StatUpgradeTutorial::GuidePurchase);
    if (SaveSystem::GetBool(ShowedStatTutorialKey))
        StartBound(PointAgain());
}

Routine StatUpgradeTutorial::PointAgain()
{
    co_await RealSeconds(static_cast<float>(m_ButtonUnlockDelay));
    co_await While([] { return LevelUpActionsController::Instance->IsRunning() || Overlay().IsVisible(); });
    if (!SaveSystem::GetBool(UpgradedPlayerStatForFirstTime))
        PointAtButton();
}

void StatUpgradeTutorial::OnBaseEntered()
{
    const int64_t meatNeeded =
        SaveSystem::GetBool(ShowedStatTutorialKey) ? MeatNeeded : _initialTotalCumulativeMeat + MeatNeeded;
    if (CurrencyManager::Instance->XpCurrency->CurrencyInAccount() < ScriptableInteger::ValueOf(m_RequiredXp) ||
        MeatEverGathered() < meatNeeded)
        return;
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &StatUpgradeTutorial::OnBaseEntered);
    StartBound(UnlockButton());
}

Routine StatUpgradeTutorial::UnlockButton()
{
    co_await RealSeconds(static_cast<float>(m_ButtonUnlockDelay));
    // The same visit may have brought a level-up, or another lesson.
    co_await While([] { return LevelUpActionsController::Instance->IsRunning() || Overlay().IsVisible(); });
    UnlockFeatureUI::Instance->InitAndShow(m_BottomBarStateController, UnlockIconsType::bottomBar,
                                           {this, &StatUpgradeTutorial::OnButtonUnlocked});
}

void StatUpgradeTutorial::OnButtonUnlocked()
{
    SaveSystem::SetBool(ShowedStatTutorialKey, true);
    SaveSystem::Save();
    m_BottomBarStateController->SetButtonInteraction(false);
    m_BottomBarStateController->Button()->OnClick.Subscribe(this, &StatUpgradeTutorial::OnUpgradeButtonClicked);
    CallAfter(0.2f, &StatUpgradeTutorial::PointAtButton, TimeMode::Unscaled);
}

void StatUpgradeTutorial::OnUpgradeButtonClicked()
{
    m_BottomBarStateController->Button()->OnClick.Unsubscribe(this, &StatUpgradeTutorial::OnUpgradeButtonClicked);
    HidePointer();
}

void StatUpgradeTutorial::PointAtButton()
{
    _pointing.Stop();
    _pointing = StartBound(PointWhenTheBarShows());
}

Routine StatUpgradeTutorial::PointWhenTheBarShows()
{
    // After a restart before the first trip home the bar stays away, and a dim over a hidden button would take
    // every tap, the way home among them.
    const Ref<BottomBarButtons> bar = m_BottomBarStateController->GetComponentInParent<BottomBarButtons>();
    if (bar && !bar->IsVisible()) {
        co_await Until([bar] { return bar->IsVisible(); });
        // The trip home that brings the bar back has its own lesson first.
        co_await RealSeconds(0.5f);
        co_await While([] { return LevelUpActionsController::Instance->IsRunning() || Overlay().IsVisible(); });
    }
    // Once the screen is open the pointer would dim it over the button it hides.
    if (!PlayerUpgradeUI::Instance->IsVisible())
        Overlay().RequestTutorialAt(m_BottomBarStateController->Button()->GetTransform());
    co_await RealSeconds(0.15f);
    m_BottomBarStateController->SetButtonInteraction(true);
}

void StatUpgradeTutorial::HidePointer()
{
    m_BottomBarStateController->Button()->OnClick.Unsubscribe(this, &StatUpgradeTutorial::OnUpgradeButtonClicked);
    // Only its own pointer: another lesson may hold the overlay.
    if (Overlay().Target() == m_BottomBarStateController->Button()->GetTransform())
        Overlay().PlayHide();
}

void StatUpgradeTutorial::GuidePurchase()
{
    Log::Info("[Stat Upgrade Tutorial] Setting up UI indicator to upgrade state.");
    if (SaveSystem::GetBool(UpgradedPlayerStatForFirstTime))
        return;
    const Ref<PlayerUpgradeUI> screen = PlayerUpgradeUI::Instance;
    const Ref<Button> first = screen->GetFirstItemButton();
    // The screen is about to be locked until a purchase: without one to buy it could never be closed.
    if (!first || LevelController::Instance->PlayerUpgradeData()->NoOfAvailableUpgrade() == 0)
        return;
    Overlay().BlockUIInteractionTillNextTutorial();

    for (const UIViewId id : {UIViewId::ShopUI, UIViewId::Inventory, UIViewId::ZodeBuff, UIViewId::AnimalDiaryUI,
                              UIViewId::MissionCenterUI})
        UINavigator::Instance->Close(id);
    screen->SetModalVisibilityOnClick(false);
    screen->CloseButton()->SetInteractable(false);
    screen->OnUIOpenedAfterShow.UnsubscribeAll(this);
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &StatUpgradeTutorial::OnPurchased);
    screen->OnUIClosed.Subscribe(this, &StatUpgradeTutorial::ArmHandOver);

    Overlay().RequestTutorialAt(first->GetTransform(), {this, [first] { first->SetInteractable(true); }},
                                {this, [screen] { screen->CloseButton()->SetInteractable(true); }});
}

void StatUpgradeTutorial::OnPurchased()
{
    StatsManager::Instance->OnStatsUpdated.UnsubscribeAll(this);
    Overlay().PlayHide();
    PlayerUpgradeUI::Instance->SetModalVisibilityOnClick(true);
    SaveSystem::SetBool(UpgradedPlayerStatForFirstTime, true);
    SaveSystem::Save();
}

void StatUpgradeTutorial::ArmHandOver()
{
    PlayerUpgradeUI::Instance->OnUIClosed.UnsubscribeAll(this);
    if (!_zodeClawQuestIntroduction || _zodeClawQuestIntroduction->HasStartedTutorial())
        return;
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &StatUpgradeTutorial::OnBaseEnteredForClaw);
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this, &StatUpgradeTutorial::OnBaseEnteredForClaw);
}

void StatUpgradeTutorial::OnDestroy()
{
    if (m_ObjectiveEventToShowTutorial)
        m_ObjectiveEventToShowTutorial->ObjectiveStartedEvent.UnsubscribeAll(this);
    if (PlayerUpgradeUI::Instance) {
        PlayerUpgradeUI::Instance->OnUIOpened.UnsubscribeAll(this);
        PlayerUpgradeUI::Instance->OnUIOpenedAfterShow.UnsubscribeAll(this);
        PlayerUpgradeUI::Instance->OnUIClosed.UnsubscribeAll(this);
    }
    if (PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.UnsubscribeAll(this);
}

void StatUpgradeTutorial::OnBaseEnteredForClaw()
{
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &StatUpgradeTutorial::OnBaseEnteredForClaw);
    if (_zodeClawQuestIntroduction && !_zodeClawQuestIntroduction->HasStartedTutorial())
        _zodeClawQuestIntroduction->StartNpcSpawnFocusSequence();
}

} // namespace Pelanor::Tutorials
