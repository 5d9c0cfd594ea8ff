#include "game/progression/research/ResearchTreeUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/progression/research/ResearchConnectors.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchInfoPanelUI.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchNodeUI.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ResearchTreeUI, m_SelectASkill, m_NodeGroup, m_UpgradePanel, m_CloseButton, m_NodeGroups, m_ScrollRect);

namespace {

auto InState(ResearchNodeState state)
{
    return [state](const Ref<ResearchNodeUI>& view) {
        return ResearchController::Instance->GetNodeState(view->Data) == state;
    };
}

} // namespace

void ResearchTreeUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
}

void ResearchTreeUI::Start()
{
    UIPanel::Start();
    SetUpRows();
    Init();
    // The first show ran before there were rows to choose from.
    SelectDefaultNode();
    ResearchController::Instance->StateChanged.Subscribe(this, &ResearchTreeUI::Init);
}

void ResearchTreeUI::SetUpRows()
{
    for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes()) {
        if (!entry.m_Node)
            continue;
        while (Count(m_NodeGroups) <= entry.m_Row)
            m_NodeGroups.push_back(Instantiate(m_NodeGroup, m_ScrollRect->Content));
        if (const Ref<ResearchNodeUI> view = ViewAt(entry.m_Row, entry.m_Column))
            view->Data = entry.m_Node;
    }
    for (const Ref<ResearchNodeGroup>& row : m_NodeGroups) {
        for (const Ref<ResearchNodeUI>& view : row->m_Nodes) {
            view->SetObjectActive(view->Data != nullptr);
            if (!view->Data)
                continue;
            _nodes.push_back(view);
            view->OnClick.Subscribe(this, &ResearchTreeUI::SelectNode);
        }
    }
}

Ref<ResearchNodeUI> ResearchTreeUI::ViewAt(int row, int column) const
{
    if (row < 0 || row >= Count(m_NodeGroups) || column < 0 || column >= Count(m_NodeGroups[row]->m_Nodes))
        return nullptr;
    return m_NodeGroups[row]->m_Nodes[column];
}

void ResearchTreeUI::Init()
{
    for (const Ref<ResearchNodeUI>& view : _nodes) {
        view->HideConnectors();
        view->Setup(view->Data);
        view->SetSelected(view == _selectedNode);
    }
    for (const ResearchSlotLink& link : ResearchTreeManager::Instance->Links())
        DrawConnector(link);
}

std::pair<int, int> ResearchTreeUI::RowPosition(int row, Ref<ResearchNodeUI> view) const
{
    int index = 0, count = 0;
    for (const Ref<ResearchNodeUI>& other : m_NodeGroups[row]->m_Nodes) {
        if (other == view)
            index = count;
        if (other->Data)
            ++count;
    }
    return {index, count};
}

void ResearchTreeUI::DrawConnector(const ResearchSlotLink& link) const
{
    const Ref<ResearchNodeUI> required = ViewAt(link.m_RequiredRow, link.m_RequiredColumn);
    const Ref<ResearchNodeUI> dependent = ViewAt(link.m_DependentRow, link.m_DependentColumn);
    if (!Contains(_nodes, required) || !Contains(_nodes, dependent) ||
        std::abs(link.m_RequiredRow - link.m_DependentRow) != 1)
        return;

    const int upperRow = std::min(link.m_RequiredRow, link.m_DependentRow);
    const Ref<ResearchNodeUI> upper = upperRow == link.m_RequiredRow ? required : dependent;
    const Ref<ResearchNodeUI> lower = upper == required ? dependent : required;
    const auto [lowerIndex, lowerCount] = RowPosition(upperRow + 1, lower);
    const auto [upperIndex, upperCount] = RowPosition(upperRow, upper);
    const auto type = ResearchConnectorLayout::TryGetConnectorType(lowerIndex, lowerCount, upperIndex, upperCount);
    if (!type)
        return;

    const bool complete = ResearchController::Instance->IsCompleted(required->Data);
    lower->ShowConnector(ResearchConnectorType::TopLink, complete);
    upper->ShowConnector(ResearchConnectorType::BottomLink, complete);
    if (type != ResearchConnectorType::Center)
        lower->ShowConnector(*type, complete);
}

void ResearchTreeUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    PlayShow();
}

void ResearchTreeUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    SelectDefaultNode();
}

void ResearchTreeUI::AfterShow()
{
    _scroll.Stop();
    _scroll = CallAfterFrames(1, &ResearchTreeUI::ScrollToSelection);
}

void ResearchTreeUI::BeforeHide()
{
    _scroll.Stop();
    AdManager::Instance->UnsuppressBanner(this);
}

void ResearchTreeUI::ScrollToSelection()
{
    if (!_selectedNode)
        return;
    m_ScrollRect->StopMovement();
    ScrollViewFocusFunctions::FocusOnItem(m_ScrollRect, RectOf(_selectedNode));
}

void ResearchTreeUI::SelectDefaultNode()
{
    Ref<ResearchNodeUI> view = FindNode(ResearchController::Instance->ActiveNode());
    if (!view)
        view = GetFirstAvailableNode();
    if (!view && !_nodes.empty() && std::ranges::all_of(_nodes, InState(ResearchNodeState::Maxed)))
        view = _nodes.back();
    SelectNode(view);
}

void ResearchTreeUI::SelectNode(Ref<ResearchNodeUI> view)
{
    _selectedNode = view;
    for (const Ref<ResearchNodeUI>& other : _nodes)
        other->SetSelected(other == view);
    m_UpgradePanel->Select(view ? view->Data : nullptr);
    NodeSelected.Raise(view);
}

Ref<ResearchNodeUI> ResearchTreeUI::FindNode(Ref<ResearchNodeData> node) const
{
    const auto found =
        std::ranges::find_if(_nodes, [node](const Ref<ResearchNodeUI>& view) { return view->Data == node; });
    return found == _nodes.end() ? nullptr : *found;
}

Ref<ResearchNodeUI> ResearchTreeUI::GetFirstAvailableNode() const
{
    const auto found = std::ranges::find_if(_nodes, InState(ResearchNodeState::Available));
    return found == _nodes.end() ? nullptr : *found;
}

Ref<Button> ResearchTreeUI::ResearchButton() const { return m_UpgradePanel->ResearchButton(); }

void ResearchTreeUI::PrepareTutorialSelection()
{
    SelectNode(nullptr);
    m_SelectASkill->SetActive(true);
}

void ResearchTreeUI::EndTutorialSelection() { m_SelectASkill->SetActive(false); }

} // namespace Pelanor
