/*
 * Introduces one quest giver through four hints: a camera trip at a base entry, a hand at the
 * giver's button for starting and for completing the quest, and a hand in the quest popup. Start
 * builds the save keys and subscribes to the events of hints that are still unshown; the handlers
 * then check the quest's status, record the hint as shown and ask the shared overlay or camera.
 * The overlay's hide callback undoes the subscriptions that lived with a hand, and OnDestroy takes
 * off what is left.
 */
#include "game/objectives/tutorials/NPCSpawnedFocusTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/givers/QuestPopUpUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/ScriptableInteger.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBaseOperations.h"

#include <array>

namespace Pelanor {

REGISTER(NPCSpawnedFocusTutorial, enableNPCSpawnFocusTutorial, enableQuestStartInteractionTutorial,
         enableQuestCompleteInteractionTutorial, enableQuestCompletionPopupTutorial, m_RequiredXp, m_SideQuestGiver);

namespace {

using Status = BaseSideQuest::Status;

WorldUITutorialHandler* Overlay() { return WorldUITutorialHandler::Instance.Get(); }

} // namespace

Ref<BaseSideQuest> NPCSpawnedFocusTutorial::Quest() const { return m_SideQuestGiver->SideQuest(); }

std::string NPCSpawnedFocusTutorial::QuestCode() const
{
    // The giver gives its quest the area's name only once the gameplay scene has loaded, which may come after this
    // component's first frame; the keys take the code that the quest will have, or a run would read one key and
    // write another, and show the hint again at every start.
    const std::string area = AreaManager::GetAreaName(m_SideQuestGiver->GetSceneObject());
    // An area called Reef gives the prefix `Reef - `; an empty name is passed on as it is, so the
    // code gets no lone separator.
    return Quest()->CodeWith(area.empty() ? area : area + " - ");
}

std::string NPCSpawnedFocusTutorial::HaveShownFocusTutorialSaveKey() const
{
    return "NPC_SPAWN_FOCUS_TUTORIAL_" + QuestCode();
}

std::string NPCSpawnedFocusTutorial::HintKey(Hint hint) const
{
    switch (hint) {
    case Hint::Focus: return HaveShownFocusTutorialSaveKey();
    case Hint::Start: return questStartInteractionTutorialSaveKey;
    case Hint::Complete: return questCompleteInteractionTutorialSaveKey;
    case Hint::Popup: return questCompletionPopupTutorialSaveKey;
    }
    return {};
}

// Although const, this can change the save: a call that finds no current key looks through the
// former ones, deletes those it finds and writes a true flag under the current key.
bool NPCSpawnedFocusTutorial::WasShown(Hint hint) const
{
    const std::string key = HintKey(hint);
    // A stored false also ends the search here, so the former keys are read only while the current
    // key is absent.
    if (SaveSystem::HasKey(key))
        return SaveSystem::GetBool(key);
    // Earlier saves kept the flag under the quest's save name, or under its code before the area was known: a flag
    // found there is moved once.
    constexpr std::array prefixes{"NPC_SPAWN_FOCUS_TUTORIAL_", "QUEST_START_INTERACTION_TUTORIAL_",
                                  "QUEST_COMPLETE_INTERACTION_TUTORIAL_", "QUEST_COMPLETION_POPUP_TUTORIAL_"};
    // Both arrays are indexed by the value of Hint, so their entries must keep the order Focus,
    // Start, Complete, Popup.
    constexpr std::array names{"hint_focus", "hint_start", "hint_complete", "hint_popup"};
    const int index = static_cast<int>(hint);
    bool shown = false;
    for (const std::string& former : {Quest()->GetSaveKey(names[index]), prefixes[index] + Quest()->CodeWith({}),
                                      prefixes[index] + Quest()->Code()})
        if (former != key && SaveSystem::HasKey(former)) {
            // One true among the former flags is enough, and the loop goes on after it so that the
            // other old keys are deleted too.
            shown = shown || SaveSystem::GetBool(former);
            SaveSystem::DeleteKey(former);
        }
    if (shown)
        MarkShown(hint);
    return shown;
}

void NPCSpawnedFocusTutorial::MarkShown(Hint hint) const { SaveSystem::SetBool(HintKey(hint), true); }

void NPCSpawnedFocusTutorial::Start()
{
    if (!WasShown(Hint::Focus) && PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this,
                                                                       &NPCSpawnedFocusTutorial::OnPlayerEnterBase);
    // These three keys are stored, while the focus key is built at each use. They must be filled
    // before the WasShown calls below, because HintKey hands them out as they are and they are
    // empty until now.
    const std::string code = QuestCode();
    questStartInteractionTutorialSaveKey = "QUEST_START_INTERACTION_TUTORIAL_" + code;
    questCompleteInteractionTutorialSaveKey = "QUEST_COMPLETE_INTERACTION_TUTORIAL_" + code;
    questCompletionPopupTutorialSaveKey = "QUEST_COMPLETION_POPUP_TUTORIAL_" + code;

    // One subscription for each interaction hint that is still to come.
    if (enableQuestStartInteractionTutorial && !WasShown(Hint::Start))
        m_SideQuestGiver->OnQuestTriggerEnter.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerEnter);
    // With both hints pending the same handler is subscribed twice; each hint makes its own
    // Unsubscribe call once its turn has come.
    if (enableQuestCompleteInteractionTutorial && !WasShown(Hint::Complete))
        m_SideQuestGiver->OnQuestTriggerEnter.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerEnter);
    if (enableQuestCompletionPopupTutorial && !WasShown(Hint::Popup) && QuestPopUpUI::Instance) {
        QuestPopUpUI::Instance->OnQuestPopUpUIOpened.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestPopUpOpened);
        QuestPopUpUI::Instance->OnQuestPopUpUIClosed.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestPopUpClosed);
    }
}

void NPCSpawnedFocusTutorial::OnDestroy()
{
    if (m_SideQuestGiver) {
        m_SideQuestGiver->OnQuestTriggerEnter.UnsubscribeAll(this);
        m_SideQuestGiver->OnQuestTriggerExit.UnsubscribeAll(this);
        m_SideQuestGiver->QuestInteractionButton()->OnClick.UnsubscribeAll(this);
    }
    if (QuestPopUpUI::Instance) {
        QuestPopUpUI::Instance->OnQuestPopUpUIOpened.UnsubscribeAll(this);
        QuestPopUpUI::Instance->OnQuestPopUpUIClosed.UnsubscribeAll(this);
    }
    if (PlayerBaseOperations::Instance)
        PlayerBaseOperations::Instance->PlayerEnterBaseEvent.UnsubscribeAll(this);
    // A level switch in the middle of the focus must not leave the camera on a giver that is gone.
    if (npcSpawnFocusSequence.IsActive())
        StopSpawnFocus();
    isHandTutorialActive = false;
}

void NPCSpawnedFocusTutorial::OnPlayerEnterBase()
{
    // Returning before the Unsubscribe keeps the hint armed: with 50 XP required, an entry with 49
    // does nothing and a later one with 50 goes on.
    if (!enableNPCSpawnFocusTutorial ||
        CurrencyManager::Instance->XpCurrency->CurrencyInAccount() < ScriptableInteger::ValueOf(m_RequiredXp))
        return;
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnPlayerEnterBase);
    // The flag is set before the status is checked, so a quest that is already under way uses up
    // the hint without a camera trip.
    MarkShown(Hint::Focus);
    SaveSystem::Save();
    const Status status = Quest()->CurrentStatus();
    if (status != Status::Deactivated && status != Status::AvailableToTake)
        return;

    // OnQuestTriggerEnter is not subscribed when no interaction hint is pending, so the arrival
    // needs a handler of its own to release the camera.
    m_SideQuestGiver->OnQuestTriggerEnter.Subscribe(this, &NPCSpawnedFocusTutorial::OnArrived);
    npcSpawnFocusSequence.Kill();
    npcSpawnFocusSequence = m_SideQuestGiver->CallPlayerOver(this, GetTransform());
}

void NPCSpawnedFocusTutorial::OnArrived()
{
    m_SideQuestGiver->OnQuestTriggerEnter.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnArrived);
    LineIndicatorController::Instance->Hide();
    FocusObjectController::Instance->Reset();
}

void NPCSpawnedFocusTutorial::StopSpawnFocus()
{
    // Killed first, so that no later step of the sequence can bring the line or the camera focus
    // back after the reset.
    npcSpawnFocusSequence.Kill();
    if (LineIndicatorController::Instance)
        LineIndicatorController::Instance->Hide();
    if (FocusObjectController::Instance)
        FocusObjectController::Instance->Reset();
}

void NPCSpawnedFocusTutorial::OnQuestTriggerEnter()
{
    if (!m_SideQuestGiver->CheckIfPrerequisiteCompleted())
        return;
    // Done ahead of the checks below: the player has arrived, so the camera is released even if no
    // hand follows.
    StopSpawnFocus();
    // A scene without the tutorial overlay has no hand to show; the hints stay armed for a later entry.
    if (UINavigator::Instance->IsAnyFullFocusUIOpen() || !Overlay())
        return;

    const Status status = Quest()->CurrentStatus();
    if (enableQuestStartInteractionTutorial && !WasShown(Hint::Start) && status < Status::InProgress) {
        UINavigator::Instance->CloseAllFullFocusUI();
        // Set when the hand is asked for, not when it hides. If this handler is subscribed twice,
        // the second call in the same entry finds the flag and does not ask again.
        MarkShown(Hint::Start);
        m_SideQuestGiver->OnQuestTriggerExit.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerExit);
        ShowInteractionHand(
            {this, [this] {
                 m_SideQuestGiver->OnQuestTriggerExit.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerExit);
                 m_SideQuestGiver->OnQuestTriggerEnter.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerEnter);
             }});
    } else if (enableQuestCompleteInteractionTutorial && !WasShown(Hint::Complete) &&
               status == Status::ReadyToCollect) {
        UINavigator::Instance->CloseAllFullFocusUI();
        MarkShown(Hint::Complete);
        m_SideQuestGiver->OnQuestTriggerEnter.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerEnter);
        m_SideQuestGiver->OnQuestTriggerExit.Subscribe(this, &NPCSpawnedFocusTutorial::OnQuestTriggerExit);
        ShowInteractionHand({this, [this] {
                                 m_SideQuestGiver->OnQuestTriggerExit.Unsubscribe(
                                     this, &NPCSpawnedFocusTutorial::OnQuestTriggerExit);
                             }});
    }
}

void NPCSpawnedFocusTutorial::OnQuestTriggerExit()
{
    // Only this giver's hand: once it is gone the overlay may be showing another tutorial's.
    if (isHandTutorialActive && Overlay())
        Overlay()->PlayHide();
}

void NPCSpawnedFocusTutorial::ShowInteractionHand(Action onHidden)
{
    isHandTutorialActive = true;
    const Ref<Button> button = m_SideQuestGiver->QuestInteractionButton();
    // A tap on the button hides the hand by way of the overlay, whose callback below then does the
    // cleaning up.
    button->OnClick.Subscribe(this, [] {
        if (Overlay())
            Overlay()->PlayHide();
    });
    // The caller has checked that the overlay exists. The empty action is the one for a completed
    // show; the one after it runs when the hide is complete.
    Overlay()->RequestTutorialAt(m_SideQuestGiver->QuestInteractionUI(), {},
                                 {this,
                                  [this, button, onHidden] {
                                      button->OnClick.UnsubscribeAll(this);
                                      isHandTutorialActive = false;
                                      onHidden();
                                  }},
                                 TargetSpace::WorldSpace, true, HandPosition::Up, false, true);
}

void NPCSpawnedFocusTutorial::OnQuestPopUpOpened(Ref<Transform> target)
{
    // Popups of other quests, and this quest's own before it is ready to collect, leave the
    // handler subscribed for a later opening.
    if (!QuestPopUpUI::Instance->HasSameQuest(*Quest()) || Quest()->CurrentStatus() != Status::ReadyToCollect ||
        !Overlay())
        return;
    QuestPopUpUI::Instance->OnQuestPopUpUIOpened.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnQuestPopUpOpened);
    // isHandTutorialActive is not set for this hand, so it does not make leaving the giver's
    // trigger hide it; closing the popup does.
    Overlay()->RequestTutorialAt(target, {}, {}, TargetSpace::ScreenOverlay, false, HandPosition::Up, false, true);
    MarkShown(Hint::Popup);
}

void NPCSpawnedFocusTutorial::OnQuestPopUpClosed(Ref<BaseSideQuest> quest)
{
    if (!quest || quest->Code() != Quest()->Code())
        return;
    const Status status = quest->CurrentStatus();
    // Completed counts as well as ReadyToCollect, because the quest may have been collected while
    // the popup was open.
    if (status != Status::ReadyToCollect && status != Status::Completed)
        return;
    QuestPopUpUI::Instance->OnQuestPopUpUIClosed.Unsubscribe(this, &NPCSpawnedFocusTutorial::OnQuestPopUpClosed);
    if (Overlay())
        Overlay()->PlayHide();
}

} // namespace Pelanor
