/*
 * Small components that tie a SideQuestGiver to the main chain, to a dialogue and to passers-by.
 * They do not call one another: each subscribes to an outside event as it starts up and then asks
 * or changes the giver. One waives the giver's prerequisites when the chain reaches an objective,
 * one opens the quest popup when a dialogue ends, and one shows a text to the player once the
 * quest is completed.
 */
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/text/TextWobble.h"
#include "engine/text/Typewriter.h"
#include "game/boot/levels/LevelController.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/givers/QuestPopUpUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor::ObjectiveSystem {

namespace Utilities {

/// Waives a giver's prerequisites once the main chain has reached an objective.
class SideQuestPrerequisiteCompletionOnObjectiveEvent : public Component {
    ENGINE_TYPE(SideQuestPrerequisiteCompletionOnObjectiveEvent, Component)

public:
    void CompletePrerequisiteForSideQuest() { m_SideQuestGiver->ForceFullyCompletePrerequisite(); }

private:
    void Start() override
    {
        // The chain's manager belongs to the gameplay scene, which may come after the giver's.
        LevelController::WhenGameplaySceneLoaded({this, [this] {
                                                      // A loaded scene does not mean a ready manager, and
                                                      // Watch reads the current objective number, so it
                                                      // waits for OnInitialized if need be.
                                                      if (ObjectiveManager::Instance->IsInitialized)
                                                          Watch();
                                                      else
                                                          ObjectiveManager::Instance->OnInitialized.Subscribe(
                                                              this, [this] { Watch(); });
                                                  }});
    }

    void Watch()
    {
        // When the chain is already at or past the objective, its start is not waited for. With
        // objective 5 watched, a chain at 5 or 7 waives at once, while one at 3 subscribes.
        if (ObjectiveManager::Instance->CurrentObjectiveNumber() >= m_MainObjectiveEventSO->ObjectiveNumber())
            return CompletePrerequisiteForSideQuest();
        _isListeningToEvent = true;
        m_MainObjectiveEventSO->ObjectiveStartedEvent.Subscribe(this, [this](Objective&) {
            // Unsubscribed before the waiver, so the objective starting again does nothing more.
            StopListening();
            CompletePrerequisiteForSideQuest();
        });
    }

    void StopListening()
    {
        _isListeningToEvent = false;
        m_MainObjectiveEventSO->ObjectiveStartedEvent.UnsubscribeAll(this);
    }

    // Without this, an objective starting later would call into a destroyed component.
    void OnDestroy() override { StopListening(); }

    Ref<MainObjectiveEventSO> m_MainObjectiveEventSO;
    Ref<SideQuestGiver> m_SideQuestGiver;
    bool _isListeningToEvent = false;
};

/// Offers a giver's quest as a dialogue ends.
class SideQuestStarterAfterDialogue : public Component {
    ENGINE_TYPE(SideQuestStarterAfterDialogue, Component)

    void OnCreate() override
    {
        // The actor raises this after saving that its dialogue was seen and before reopening the
        // views it had closed, so the offer is made ahead of those views.
        m_GameDialogueActor->OnCompletedDialogue.Subscribe(this, [this] { Offer(); });
    }

    void OnDestroy() override { m_GameDialogueActor->OnCompletedDialogue.UnsubscribeAll(this); }

    void Offer()
    {
        // The popup takes one quest; a quest of several steps is offered at its giver.
        const auto quest = m_SideQuestGiver->BaseSideQuest().As<SingleSideQuest>();
        // A quest of another type comes out of the cast as null, and then nothing is offered; an
        // unmet prerequisite is passed over just as quietly.
        if (quest && m_SideQuestGiver->CheckIfPrerequisiteCompleted())
            QuestPopUpUI::Instance->Init(quest);
    }

    Ref<GameDialogueActor> m_GameDialogueActor;
    Ref<SideQuestGiver> m_SideQuestGiver;
};

REGISTER(SideQuestPrerequisiteCompletionOnObjectiveEvent, m_MainObjectiveEventSO, m_SideQuestGiver,
         CompletePrerequisiteForSideQuest);
REGISTER(SideQuestStarterAfterDialogue, m_GameDialogueActor, m_SideQuestGiver);

} // namespace Utilities

/// What a giver says to passers-by once its quest is done.
class IdleDialogue : public Component {
    ENGINE_TYPE(IdleDialogue, Component)

public:
    void Hide()
    {
        // The trigger subscriptions stay in place, but SpeaksTo tests IsEnabled, so later entries
        // no longer bring the text back.
        SetEnabled(false);
        m_PrerequisiteUI->SetActive(false);
    }

private:
    void Start() override
    {
        m_InteractionTrigger->OnTriggerEnterEvent.Subscribe(this, &IdleDialogue::OnEntered);
        m_InteractionTrigger->OnTriggerExitEvent.Subscribe(this, &IdleDialogue::OnExited);
        // Either effect may be missing from the text object; OnEntered then shows the words
        // plainly.
        _textAnimator = m_PrerequisiteText->GetComponent<TextWobble>();
        _typewriter = m_PrerequisiteText->GetComponent<Typewriter>();
    }

    void OnEntered(Ref<SceneObject>, Ref<Collider> other)
    {
        if (!SpeaksTo(*other))
            return;
        m_PrerequisiteUI->SetActive(true);
        // Emptied first, so the words of the last visit do not stand there before the typing
        // begins.
        m_PrerequisiteText->SetText(std::string());
        if (_textAnimator)
            _textAnimator->SetEnabled(true);
        if (_typewriter)
            _typewriter->ShowText(m_PrerequisiteLocalizedString.Get());
        else
            m_PrerequisiteText->SetText(m_PrerequisiteLocalizedString.Get());
    }

    void OnExited(Ref<SceneObject>, Ref<Collider> other)
    {
        if (SpeaksTo(*other))
            m_PrerequisiteUI->SetActive(false);
    }

    bool SpeaksTo(const Collider& other) const
    {
        // The quest is asked on each entry and exit. If it completes while the player stands
        // inside, the text waits for the next entry.
        return IsEnabled() && PlayerTriggerZone::IsPlayer(other) && m_SideQuestGiver->BaseSideQuest()->IsCompleted();
    }

    Ref<TriggerEventLauncher> m_InteractionTrigger;
    Ref<SceneObject> m_PrerequisiteUI;
    Ref<Text> m_PrerequisiteText;
    LocalizedString m_PrerequisiteLocalizedString;
    Ref<SideQuestGiver> m_SideQuestGiver;

    OptionalRef<TextWobble> _textAnimator;
    OptionalRef<Typewriter> _typewriter;
};

REGISTER(IdleDialogue, m_InteractionTrigger, m_PrerequisiteUI, m_PrerequisiteText, m_PrerequisiteLocalizedString,
         m_SideQuestGiver, Hide);

} // namespace Pelanor::ObjectiveSystem
