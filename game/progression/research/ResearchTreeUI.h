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

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void OnDestroy() override;

public:
    void Initialize(Ref<IPopupButtonContext>) override {}
    void OpenFromButton() override;
    void SelectNode(Ref<ResearchNodeUI> view);
    Ref<ResearchNodeUI> GetFirstAvailableNode() const;
    /// Swaps the panel for the "Select A Skill" prompt.
    void PrepareTutorialSelection();
    Ref<ResearchNodeUI> FindNode(Ref<ResearchNodeData> node) const;
    using UIPanel::IsVisible;
    /// Whether the entry's slot has a view in the rows in use.
    bool IsVisible(const ResearchNodeEntry& entry) const;
    /// None without a panel.
    Ref<Button> ResearchButton() const;
    Ref<SceneObject> UpgradePanelObject() const;
    Ref<SceneObject> SelectASkillObject() const { return m_SelectASkill; }

private:
    void BuildSelectASkillPrompt();
    void SetUpRows();
    void Init();
    void DrawConnector(const ResearchSlotLink& link) const;
    void SelectDefaultNode();
    Routine ScrollToSelection();
    Ref<ResearchNodeUI> ViewAt(const ResearchNodeEntry& entry) const;
    /// The entry's index among the visible entries of its row, and their number.
    std::pair<int, int> RowPosition(const ResearchNodeEntry& entry) const;
    /// Smallest row, then smallest column, first.
    std::vector<const ResearchNodeEntry*> VisibleEntriesInOrder() const;

    OptionalRef<SceneObject> m_SelectASkill;
    Prefab<ResearchNodeGroup> m_NodeGroup;
    OptionalRef<ResearchInfoPanelUI> m_UpgradePanel;
    Ref<Button> m_CloseButton;
    /// Placed by hand, top first; more are copied from `m_NodeGroup` when the tree is taller.
    std::vector<Ref<ResearchNodeGroup>> m_NodeGroups;
    Ref<ScrollView> m_ScrollRect;

    /// Index = tree row.
    std::vector<Ref<ResearchNodeGroup>> _nodeGroups;
    /// Every view of the rows in use, row by row.
    std::vector<Ref<ResearchNodeUI>> _nodes;
    Ref<ResearchNodeUI> _selectedNode;
    RoutineHandle _scroll;

public:
    Event<Ref<ResearchNodeUI>> NodeSelected;
};

} // namespace Pelanor
