#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Pelanor {

struct IPopupButtonContext;
class ResearchInfoPanelUI;
class ResearchNodeData;
class ResearchNodeGroup;
class ResearchNodeUI;

/// The research screen: rows of nodes joined by lines, over a panel for the selected one.
class ResearchTreeUI : public UIPanel, public IButtonInitializedPopup {
    ENGINE_TYPE(ResearchTreeUI, UIPanel)

public:
    static inline Ref<ResearchTreeUI> Instance;

    void Initialize(Ref<IPopupButtonContext>) override {}
    void OpenFromButton() override;
    void SelectNode(Ref<ResearchNodeUI> view);
    Ref<ResearchNodeUI> FindNode(Ref<ResearchNodeData> node) const;
    Ref<ResearchNodeUI> GetFirstAvailableNode() const;
    Ref<Button> ResearchButton() const;

    /// Swaps the panel for a prompt, until `EndTutorialSelection`.
    void PrepareTutorialSelection();
    void EndTutorialSelection();

    Event<Ref<ResearchNodeUI>> NodeSelected;

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;

    void SetUpRows();
    void Init();
    void DrawConnector(const ResearchSlotLink& link) const;
    void SelectDefaultNode();
    void ScrollToSelection();
    Ref<ResearchNodeUI> ViewAt(int row, int column) const;
    /// The node's index among those shown in its row, and their number.
    std::pair<int, int> RowPosition(int row, Ref<ResearchNodeUI> view) const;

    Ref<SceneObject> m_SelectASkill;
    Prefab<ResearchNodeGroup> m_NodeGroup;
    Ref<ResearchInfoPanelUI> m_UpgradePanel;
    Ref<Button> m_CloseButton;
    std::vector<Ref<ResearchNodeGroup>> m_NodeGroups;
    Ref<ScrollView> m_ScrollRect;

    /// The views that show a node, row by row.
    std::vector<Ref<ResearchNodeUI>> _nodes;
    Ref<ResearchNodeUI> _selectedNode;
    RoutineHandle _scroll;
};

} // namespace Pelanor
