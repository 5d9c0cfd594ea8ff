#pragma once

#include "engine/core/DateTime.h"
#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class ResearchNodeData;
class ResearchNodeUI;

/// Details the selected node, and starts or hurries its research.
class ResearchInfoPanelUI : public Component {
    ENGINE_TYPE(ResearchInfoPanelUI, Component)

public:
    void Select(Ref<ResearchNodeData> node);
    void Refresh();
    Ref<Button> ResearchButton() const { return m_ResearchButton; }

    static std::string FormatTime(TimeSpan span);
    /// What the node gives in all, once `tier` is complete.
    static std::string BonusText(Ref<ResearchNodeData> node, int tier);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Update() override;

    bool IsResearching() const;
    void ShowComparison(ResearchNodeState state);
    void ShowOffer(const ResearchTierData& tier);
    void StartResearch();
    void SkipResearchTime();

    Ref<ResearchNodeUI> m_NodePreview;
    Ref<Text> m_Title, m_Description, m_ValueFromText, m_ValueAfterText, m_Status, m_Time, m_UnlockRequirements, m_Cost,
        m_SkipText;
    Ref<Image> m_UpgradeValueArrow;
    Ref<Button> m_ResearchButton;
    Ref<AdButton> m_SkipAdButton;
    Ref<SceneObject> m_StatComparison, m_Timer, m_StatusPanel, m_RequirementsPanel;
    LocalizedString m_CompleteLabel, m_LockedLabel, m_BusyLabel, m_CostLabel;

    Ref<ResearchNodeData> _selectedNode;
    bool _isSkipAdInProgress = false;
};

} // namespace Pelanor
