/*
 * Declares the view of a single node and the row component that holds such views. The owner calls
 * Setup to bind a node, then Show, and marks the chosen view with SetSelected; clicks come back
 * through OnClick.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/progression/research/ResearchConnectors.h"

namespace Engine {
class Button;
class ColorEffect;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

class ResearchNodeConnectorHandler;
class ResearchNodeData;

/// One slot of the research tree.
class ResearchNodeUI : public Component {
    ENGINE_TYPE(ResearchNodeUI, Component)

public:
    // Needs a node that isn't null, since its icon is read at once.
    void Setup(Ref<ResearchNodeData> node);
    // Needs Data, whose MaxTier is read without a check.
    void Refresh();
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }
    void SetSelected(bool selected);
    void HideConnectors() { m_ConnectorHandler->HideAll(); }
    void ShowConnector(ResearchConnectorType type, bool complete) { m_ConnectorHandler->Show(type, complete); }

private:
    void OnCreate() override;
    void OnEnable() override;
    // Ends the loop with the view; OnEnable starts it again if the node is still being researched.
    void OnDisable() override { StopResearchingLabel(); }
    void OnDestroy() override;
    bool IsResearching() const;
    void UpdateLabel();
    void StartResearchingLabel();
    void StopResearchingLabel();

    Ref<Image> m_Icon;
    Ref<ColorEffect> m_IconEffect;
    /// Without one the view never shows its state.
    OptionalRef<Image> m_Frame;
    // m_Title is empty unless the node is being researched.
    Ref<Text> m_Title, m_UpgradeTxt;
    Ref<Button> m_Button;
    Ref<ResearchNodeConnectorHandler> m_ConnectorHandler;
    Ref<Sprite> m_ActiveFrame, m_InactiveFrame, m_CompleteFrame, m_SelectedGlow;
    Ref<Image> m_SelectionGlow;
    LocalizedString m_ResearchingText{"general/researching"};
    float m_ResearchingMinAlpha = 0, m_ResearchingMaxAlpha = 1;
    float m_ResearchingFadeDuration = 0.6f, m_ResearchingHoldDuration = 0.3f;
    Ease m_ResearchingEase = Ease::InOutSine;

public:
    // Null until Setup. Hide leaves it in place, so a hidden view can still carry a node from an
    // earlier layout.
    Ref<ResearchNodeData> Data;
    Event<Ref<ResearchNodeUI>> OnClick;

private:
    Sequence _researchingLabelSequence;
    /// The tag that the label sits on, shown with it.
    OptionalRef<SceneObject> m_ResearchingTag;
};

/// One row of the tree.
class ResearchNodeGroup : public Component {
    ENGINE_TYPE(ResearchNodeGroup, Component)

public:
    // The index is the column: ResearchTreeUI looks up m_Column here.
    std::vector<Ref<ResearchNodeUI>> m_Nodes;
};

} // namespace Pelanor
