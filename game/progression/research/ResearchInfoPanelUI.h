/*
 * Declares the panel that shows one research node and lets the player start its next tier or
 * shorten a running one. Select drives it from outside, and Refresh can be called at any time,
 * doing nothing without a selection. Apart from the selection, it keeps only its currency
 * subscription, the countdown's next update time and a flag for a running advertisement.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class Currency;
class ResearchNodeData;
class ResearchNodeUI;

/// Details the selected node, and starts or hurries its research.
class ResearchInfoPanelUI : public Component {
    ENGINE_TYPE(ResearchInfoPanelUI, Component)

public:
    void Select(Ref<ResearchNodeData> node);
    void Refresh();
    /// The start button's action.
    void StartResearch();
    /// The skip advertisement button's action.
    void SkipResearchTime();
    bool HasSelection() const { return _selectedNode != nullptr; }
    Ref<Button> ResearchButton() const { return m_ResearchButton; }
    Ref<SceneObject> PanelObject() const { return GetSceneObject(); }

    // Uses the short day label from LocalizationManager, so that instance must exist for spans of
    // a day or more.
    static std::string FormatTime(TimeSpan span);
    /// What the node gives in all, once `tier` is complete.
    static std::string BonusText(Ref<ResearchNodeData> node, int tier);

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    ResearchNodeState SelectedState() const;
    void ShowComparison(int completed, ResearchNodeState state);
    void ShowCost(const ResearchTierData& tier);

    Ref<ResearchNodeUI> m_NodePreview;
    Ref<Text> m_Title, m_ValueFromText, m_ValueAfterText;
    Ref<Image> m_UpgradeValueArrow;
    Ref<LayoutGroup> m_StatComparison;
    Ref<Text> m_Status, m_Time, m_UnlockRequirements;
    Ref<Button> m_ResearchButton;
    Ref<Text> m_Cost;
    // This one is shown and hidden with the research state, while m_SkipAdButton receives the
    // click and is enabled or disabled.
    Ref<Button> m_SkipButton;
    Ref<AdButton> m_SkipAdButton;
    Ref<Text> m_SkipText, m_Description;
    Ref<SceneObject> m_Timer, m_StatusPanel, m_RequirementsPanel;
    LocalizedString m_CompleteLabel, m_LockedLabel, m_UnavailableLabel, m_BusyLabel, m_CostLabel;

    Ref<ResearchNodeData> _selectedNode;
    // Set in OnEnable and cleared in OnDisable, so it is null while the panel is disabled.
    Ref<Currency> _subscribedCurrency;
    /// In unscaled seconds.
    float _nextTimerRefresh = 0;
    // True from the accepted press until the finish callback, across changes of selection.
    bool _isSkipAdInProgress = false;
};

} // namespace Pelanor
