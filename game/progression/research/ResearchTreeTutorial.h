#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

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

    void BeginTutorial();
    /// Gives exactly the tickets that are missing.
    static void EnsureCanAffordNextTier(Ref<ResearchNodeData> node);

private:
    void OnResearchTreeOpened();
    void PrepareSkillSelection();
    void OnSkillSelected(Ref<ResearchNodeUI> view);
    void CompleteTutorial();
    void RestoreTutorialUI();

    Ref<PopupButtonLoader> m_PopupButtonLoader;
    Ref<HandUIIndicator> m_HandUIIndicator;
    Ref<ResearchTreeUI> _tree;
    Ref<ResearchNodeUI> _skill;
    bool _started = false;
};

} // namespace Pelanor
