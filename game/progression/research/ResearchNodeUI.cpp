/*
 * Draws one slot of the research tree from the state that ResearchController reports. Setup binds
 * the node and then runs Refresh, which rewrites the title, the tier count and the frame. A press
 * on the button goes out as OnClick with this view as the argument, so the owner decides what gets
 * selected. While the node is being researched, the title fades in and out in a loop that starts
 * in an enabled view and ends on disable or destroy.
 */
#include "game/progression/research/ResearchNodeUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"

namespace Pelanor {

REGISTER(ResearchNodeUI, m_Icon, m_IconEffect, m_Frame, m_Title, m_UpgradeTxt, m_Button, m_ConnectorHandler,
         m_ActiveFrame, m_InactiveFrame, m_CompleteFrame, m_SelectedGlow, m_SelectionGlow, m_ResearchingText,
         m_ResearchingMinAlpha, m_ResearchingMaxAlpha, m_ResearchingFadeDuration, m_ResearchingHoldDuration,
         m_ResearchingEase, m_ResearchingTag);
REGISTER(ResearchNodeGroup, m_Nodes);

void ResearchNodeUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] { OnClick.Raise(this); });
    Localization::OnLocaleChanged().Subscribe(this, [this](const auto&...) {
        // Before Setup there is no node to label.
        if (Data)
            UpdateLabel();
    });
}

void ResearchNodeUI::OnDestroy()
{
    StopResearchingLabel();
    m_Button->OnClick.UnsubscribeAll(this);
    Localization::OnLocaleChanged().UnsubscribeAll(this);
}

void ResearchNodeUI::OnEnable()
{
    if (Data)
        UpdateLabel();
}

void ResearchNodeUI::Setup(Ref<ResearchNodeData> node)
{
    Data = node;
    m_Icon->SetSprite(node->Icon());
    Refresh();
}

bool ResearchNodeUI::IsResearching() const
{
    // The check on Data comes first, so an unbound view answers false without asking the
    // controller.
    return Data && ResearchController::Instance->GetNodeState(Data) == ResearchNodeState::Researching;
}

void ResearchNodeUI::Refresh()
{
    UpdateLabel();
    // With one of three tiers completed this reads "1/3".
    m_UpgradeTxt->SetText(fmt::format("{}/{}", ResearchController::Instance->GetCompletedTier(Data), Data->MaxTier()));
    m_Button->SetInteractable(true);
    // Refresh drops the highlight, so the owner has to call SetSelected again afterwards, as
    // ResearchTreeUI::Init does.
    SetSelected(false);
}

void ResearchNodeUI::SetSelected(bool selected)
{
    if (!m_Frame)
        return;
    const ResearchNodeState state = Data ? ResearchController::Instance->GetNodeState(Data) : ResearchNodeState::Locked;
    m_IconEffect->SetEnabled(state == ResearchNodeState::Locked);
    // Locked takes the inactive frame and Available the active one; other states, Researching
    // among them, share the complete frame.
    if (state == ResearchNodeState::Locked)
        m_Frame->SetSprite(m_InactiveFrame);
    else
        m_Frame->SetSprite(state == ResearchNodeState::Available ? m_ActiveFrame : m_CompleteFrame);
    m_Frame->SetColor(Color::White);
    m_SelectionGlow->SetSprite(m_SelectedGlow);
    m_SelectionGlow->SetObjectActive(selected);
}

void ResearchNodeUI::UpdateLabel()
{
    const bool isResearching = IsResearching();
    if (isResearching)
        m_Title->SetText(m_ResearchingText);
    else
        m_Title->SetText("");
    if (m_ResearchingTag)
        m_ResearchingTag->SetActive(isResearching);
    if (isResearching)
        StartResearchingLabel();
    else
        StopResearchingLabel();
}

void ResearchNodeUI::StartResearchingLabel()
{
    // A hidden view starts no fade; OnEnable calls UpdateLabel again once it is shown. A loop that
    // already plays is left alone, so repeated refreshes don't throw it back to its start.
    if (!IsActiveAndEnabled() || _researchingLabelSequence.IsPlaying())
        return;
    m_Title->SetAlpha(m_ResearchingMinAlpha);
    const auto fade = [this](float from, float to) {
        return Tween::Fade(m_Title, to, m_ResearchingFadeDuration).From(from).SetEase(m_ResearchingEase);
    };
    // With the default times one round takes 0.6 + 0.3 + 0.6 + 0.3 = 1.8 seconds. It ends at the
    // alpha where it began, so the loop has no jump.
    _researchingLabelSequence = Sequence::Create(this)
                                    .Append(fade(m_ResearchingMinAlpha, m_ResearchingMaxAlpha))
                                    .AppendInterval(m_ResearchingHoldDuration)
                                    .Append(fade(m_ResearchingMaxAlpha, m_ResearchingMinAlpha))
                                    .AppendInterval(m_ResearchingHoldDuration)
                                    .SetLoops(-1)
                                    .Unscaled();
}

void ResearchNodeUI::StopResearchingLabel()
{
    _researchingLabelSequence.Kill();
    // The fade can be cut off at any alpha, so the title is put back to full.
    m_Title->SetAlpha(1);
}

} // namespace Pelanor
