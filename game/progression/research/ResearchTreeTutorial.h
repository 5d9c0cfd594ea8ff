#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

class HandUIIndicator;
class PopupButtonLoader;
class ResearchNodeData;
class ResearchNodeUI;
class ResearchTreeUI;

/// Leads through the first research: open the tree, pick a node, start it.
class ResearchTreeTutorial : public BaseUITutorial {
    ENGINE_TYPE(ResearchTreeTutorial, BaseUITutorial)

public:
    static constexpr std::string_view TutorialKey = "ResearchTreeTutorialKey";
    /// How long the tutorial waits for the tree, a node or the start button to appear.
    static constexpr int RetryFrames = 30;

    void BeginTutorial();
    void OnResearchTreeUnlocked() { BeginTutorial(); }
    /// The player opened the tree.
    void OnResearchTreeOpened();
    void PrepareSkillSelection();
    void OnSkillSelected(Ref<ResearchNodeUI> view);
    void ShowResearchButton();
    /// The start button was pressed.
    void CompleteTutorial();
    /// The tree closed before the tutorial was done.
    void RestoreTutorialUI();
    /// Gives exactly the tickets that are missing.
    static void EnsureCanAffordNextTier(Ref<ResearchNodeData> node);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void SubscribeToTree();
    void PointAtSkill();
    void PointAtResearchButton();
    /// Hides the "Select A Skill" prompt and brings the info panel back.
    void EndSelectionPrompt();
    void StopWaits();
    Ref<ResearchTreeUI> OpenedTree() const;
    Routine WaitForTree();
    Routine WaitForSkill();
    Routine WaitForResearchButton();

    OptionalRef<PopupButtonLoader> m_PopupButtonLoader;
    OptionalRef<HandUIIndicator> m_HandUIIndicator;
    Ref<Button> _openButton;
    Ref<Button> _researchButton;
    Ref<ResearchTreeUI> _tree;
    Ref<ResearchNodeUI> _skill;
    bool _started = false;
    bool _completed = false;
    RoutineHandle _skillWait;
    RoutineHandle _buttonWait;
};

} // namespace Pelanor
