/*
 * Leads a new player through a chain of steps: the first base entry shows the bottom bar and
 * points a hand at the objective row, a click there sends the camera to the prey zone, and a full
 * cargo hold sends the player home with the camera and a guide line. The steps run on events: a
 * handler takes its own subscription off and arms what follows, so the base entry event serves
 * both the first entry and the return. A separate branch puts a hand in the popup before any quest
 * is taken.
 */
#include "game/objectives/tutorials/OnboardingManager.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/givers/QuestPopUpUI.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"
#include "game/objectives/hud/ObjectiveItemUI.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/sidequests/SideQuestCollection.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/bottombar/BottomBarButtons.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

namespace {

constexpr float StepDelay = 0.2f;
constexpr float FocusSeconds = 2.5f;

// The crab's base handling and its cargo display are read where they are used: they come with the gameplay scene,
// which may load after this one.
Event<>& BaseEntered() { return PlayerBaseOperations::Instance->PlayerEnterBaseEvent; }
Event<>& NoSpaceShown() { return CargoStorage::Instance->CapacityUI()->OnNoTextAnimationShown; }
ObjectiveItemUI& ObjectiveRow() { return *AllSideQuestDropDownUI::Instance->ObjectiveItemUI(); }

bool AnyQuestTaken()
{
    // Without a collection the answer is no, which counts as no quest taken yet.
    return SideQuestCollection::Instance &&
           std::ranges::any_of(SideQuestCollection::Instance->SideQuests(), [](const Ref<BaseSideQuest>& quest) {
               return quest && quest->IsAtLeast(BaseSideQuest::Milestone::Accepted);
           });
}

} // namespace

REGISTER(OnboardingManager, m_PreyZoneKey, m_BottomBarButtons, m_OnboardedBoolKey, SubscribeToQuestPopUpEvents);

void OnboardingManager::Start()
{
    Log::Info("initialize base");
    // Initialize uses the cargo storage and the base operations unchecked, so it must wait until
    // the gameplay scene has brought them in.
    LevelController::WhenGameplaySceneLoaded({this, &OnboardingManager::Initialize});
}

void OnboardingManager::Initialize()
{
    if (m_OnboardedBoolKey->GetValue())
        return m_BottomBarButtons->InstantShow();
    NoSpaceShown().UnsubscribeAll(this);
    m_BottomBarButtons->InstantHide();
    // This may still be null; ShowPreyZone resolves it again when it is needed.
    _preyZone = ResolvePreyZone();
    BaseEntered().Subscribe(this, &OnboardingManager::OnFirstBaseEntry);
}

Ref<PreyZone> OnboardingManager::ResolvePreyZone() const
{
    return m_PreyZoneKey ? m_PreyZoneKey->GetComponentForCurrentChapter<PreyZone>() : nullptr;
}

void OnboardingManager::OnFirstBaseEntry()
{
    m_BottomBarButtons->PlayShow();
    // The flag is set by the click on the objective, so a player who quit after it resumes at the
    // prey zone instead of being shown the row again.
    if (SaveSystem::GetBool(OnClaimObjectiveForFirstTime)) {
        StartBound(ShowPreyZone());
    } else {
        ObjectiveRow().OnObjectiveClickedEvent.Subscribe(this, &OnboardingManager::OnObjectiveClicked);
        _pendingStep = CallAfter(StepDelay, &OnboardingManager::PointAtObjective, TimeMode::Unscaled);
    }
    LineIndicatorController::Instance->Hide();
    // Taken off now because OnHoldFull later puts OnHomeAgain on this same event.
    BaseEntered().UnsubscribeAll(this);
    NoSpaceShown().Subscribe(this, &OnboardingManager::OnHoldFull);
}

void OnboardingManager::PointAtObjective()
{
    WorldUITutorialHandler::Instance->RequestTutorialAt(ObjectiveRow().GetTutorialStartPivot(), {}, {},
                                                        TargetSpace::ScreenOverlay, true, HandPosition::Left);
}

void OnboardingManager::OnObjectiveClicked()
{
    // A click within the short delay would otherwise have the hand appear after it, on a row already done with.
    _pendingStep.Stop();
    SaveSystem::SetBool(OnClaimObjectiveForFirstTime, true);
    ObjectiveRow().OnObjectiveClickedEvent.UnsubscribeAll(this);
    WorldUITutorialHandler::Instance->PlayHide();
    StartBound(ShowPreyZone());
}

Routine OnboardingManager::ShowPreyZone()
{
    co_await RealSeconds(StepDelay);
    // The first prey zone lies in its own chapter; elsewhere there is nothing to point at.
    if (m_PreyZoneKey && !m_PreyZoneKey->BelongsToCurrentChapter())
        co_return Log::Info("OnboardingManager: the first prey zone is in another chapter; not focusing it.");
    if (!_preyZone)
        _preyZone = ResolvePreyZone();
    if (!_preyZone)
        co_return Log::Error("OnboardingManager failed to resolve PreyZone reference from OGK.");
    // The zone can go away during this second wait, hence the check after it. With both waits the
    // camera is asked for 0.4 real seconds after the routine starts.
    co_await RealSeconds(StepDelay);
    if (_preyZone)
        FocusObjectController::Instance->FocusObjectAndGetBack(_preyZone->GetTransform(), FocusSeconds, true);
}

void OnboardingManager::OnHoldFull()
{
    NoSpaceShown().UnsubscribeAll(this);
    const Ref<Transform> base = PlayerBaseOperations::Instance->DefaultPlayerBase()->GetTransform();
    CallAfter(
        StepDelay, [base] { FocusObjectController::Instance->FocusObjectAndGetBack(base, FocusSeconds, true); },
        TimeMode::Unscaled);
    // Four seconds puts the line after the camera's turn, which has 0.2 of delay plus 2.5 of
    // focus, 2.7 in all. The handle lets OnHomeAgain cancel it.
    _pendingStep = CallAfter(4, [base] { LineIndicatorController::Instance->SetTarget(base); }, TimeMode::Unscaled);
    // Set at this point and not at the return, so a restart on the way home goes straight to the
    // bottom bar in Initialize.
    m_OnboardedBoolKey->SetValue(true);
    BaseEntered().Subscribe(this, &OnboardingManager::OnHomeAgain);
}

void OnboardingManager::SubscribeToQuestPopUpEvents()
{
    // Only for the very first quest; the scene may ask at every popup.
    if (!QuestPopUpUI::Instance || _questPopUpArmed || AnyQuestTaken())
        return;
    // OnQuestPopUpClosed clears this again, so a popup closed without taking the quest can be
    // armed once more.
    _questPopUpArmed = true;
    QuestPopUpUI::Instance->OnQuestPopUpUIOpened.Subscribe(this, &OnboardingManager::OnQuestPopUpOpened);
    QuestPopUpUI::Instance->OnQuestPopUpUIClosed.Subscribe(this, &OnboardingManager::OnQuestPopUpClosed);
}

void OnboardingManager::OnQuestPopUpOpened(Ref<Transform> target)
{
    QuestPopUpUI::Instance->OnQuestPopUpUIOpened.UnsubscribeAll(this);
    _popUpSpotlight = CallAfter(
        0.5f,
        [target] {
            // The popup's target may be destroyed within the half second.
            if (target)
                WorldUITutorialHandler::Instance->RequestTutorialAt(target, {}, {}, TargetSpace::ScreenOverlay, true,
                                                                    HandPosition::Up);
        },
        TimeMode::Unscaled);
}

void OnboardingManager::OnQuestPopUpClosed(Ref<BaseSideQuest>)
{
    QuestPopUpUI::Instance->OnQuestPopUpUIClosed.UnsubscribeAll(this);
    _questPopUpArmed = false;
    // Closed within the delay: the spotlight would come up over a popup that is gone.
    _popUpSpotlight.Stop();
    WorldUITutorialHandler::Instance->PlayHide();
}

void OnboardingManager::OnDestroy()
{
    if (QuestPopUpUI::Instance) {
        QuestPopUpUI::Instance->OnQuestPopUpUIOpened.UnsubscribeAll(this);
        QuestPopUpUI::Instance->OnQuestPopUpUIClosed.UnsubscribeAll(this);
    }
}

void OnboardingManager::OnHomeAgain()
{
    // Home before the guide line came up: it would come up after all and point home for good.
    _pendingStep.Stop();
    LineIndicatorController::Instance->Hide();
    // The chain ends here: from now on base entries no longer call this component.
    BaseEntered().UnsubscribeAll(this);
}

} // namespace Pelanor
