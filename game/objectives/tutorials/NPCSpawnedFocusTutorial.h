#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;
namespace ObjectiveSystem {
class SideQuestGiver;
} // namespace ObjectiveSystem
using ObjectiveSystem::SideQuestGiver;

/// Introduces one quest giver: the camera shows it at a base entry, and hands point at its button and its popup.
/// Each hint shows once per quest.
class NPCSpawnedFocusTutorial : public Component {
    ENGINE_TYPE(NPCSpawnedFocusTutorial, Component)

public:
    ENGINE_NESTED_ENUM(Hint, Focus, Start, Complete, Popup);

    std::string HaveShownFocusTutorialSaveKey() const;
    /// The three interaction hints' keys are built on the first frame.
    std::string HintKey(Hint hint) const;
    /// Also takes over a flag that older saves kept under another key.
    bool WasShown(Hint hint) const;
    bool IsHandTutorialActive() const { return isHandTutorialActive; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnPlayerEnterBase();
    void OnArrived();
    void OnQuestTriggerEnter();
    void OnQuestTriggerExit();
    void ShowInteractionHand(Action onHidden);
    void OnQuestPopUpOpened(Ref<Transform> target);
    void OnQuestPopUpClosed(Ref<BaseSideQuest> quest);
    void StopSpawnFocus();
    Ref<BaseSideQuest> Quest() const;
    std::string QuestCode() const;
    void MarkShown(Hint hint) const;

    bool enableNPCSpawnFocusTutorial = true;
    bool enableQuestStartInteractionTutorial = false;
    bool enableQuestCompleteInteractionTutorial = false;
    bool enableQuestCompletionPopupTutorial = false;
    OptionalRef<ScriptableInteger> m_RequiredXp;
    Ref<SideQuestGiver> m_SideQuestGiver;

    std::string questStartInteractionTutorialSaveKey;
    std::string questCompleteInteractionTutorialSaveKey;
    std::string questCompletionPopupTutorialSaveKey;
    Sequence npcSpawnFocusSequence;
    bool isHandTutorialActive = false;
};

} // namespace Pelanor
