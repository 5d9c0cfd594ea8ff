/*
 * Builds the research tree popup out of rows of node views and keeps one selected node. Start
 * creates the rows, binds the views through Init and picks a default node; from then on each
 * StateChanged of the controller runs Init again, which redraws nodes and connectors but keeps the
 * selection. Selections made by click, by default or by the tutorial pass through SelectNode,
 * which updates the highlights and the info panel and then raises NodeSelected. Showing the popup
 * selects the default node afresh and scrolls to it, and holds back the ad banner until the popup
 * hides.
 */
#include "game/progression/research/ResearchTreeUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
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

// Serves both as the name of the child to look for and as the text of a prompt built in code.
constexpr std::string_view SelectASkillName = "Select A Skill";

ResearchNodeState StateOf(const ResearchNodeEntry& entry)
{
    return ResearchController::Instance->GetNodeState(entry.m_Node);
}

} // namespace

void ResearchTreeUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    if (m_SelectASkill)
        return;
    if (const Ref<Transform> child = GetTransform()->Find(SelectASkillName))
        m_SelectASkill = child->GetSceneObject();
    else
        BuildSelectASkillPrompt();
    // Stays hidden until PrepareTutorialSelection shows it.
    m_SelectASkill->SetActive(false);
}

void ResearchTreeUI::BuildSelectASkillPrompt()
{
    m_SelectASkill = SceneObject::Create<RectTransform>(std::string(SelectASkillName), GetTransform());
    const Ref<RectTransform> rect = RectOf(m_SelectASkill);
    // Anchor and pivot share the top middle, so the box hangs 80 units below the top edge of the
    // popup.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -80});
    rect->SetSizeDelta({600, 80});
    const Ref<Text> text = m_SelectASkill->AddComponent<Text>();
    text->SetText(std::string(SelectASkillName));
    text->SetAlign(TextAlign::Center);
    text->SetFontSize(42);
    // The text must not catch clicks meant for the nodes beneath it.
    text->RaycastTarget = false;
}

void ResearchTreeUI::Start()
{
    UIPanel::Start();
    // Has to come first, since it fills _nodes, which the subscriptions and Init go through.
    SetUpRows();
    for (const Ref<ResearchNodeUI>& view : _nodes)
        view->OnClick.Subscribe(this, &ResearchTreeUI::SelectNode);
    Init();
    // Needs the views bound by Init, because the default is found through their data.
    SelectDefaultNode();
    ResearchController::Instance->StateChanged.Subscribe(this, &ResearchTreeUI::Init);
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
}

void ResearchTreeUI::OnDestroy()
{
    // The controller may already be gone at shutdown.
    if (ResearchController::Instance)
        ResearchController::Instance->StateChanged.UnsubscribeAll(this);
    for (const Ref<ResearchNodeUI>& view : _nodes)
        if (view)
            view->OnClick.UnsubscribeAll(this);
    // Another tree may have taken over Instance since, and its entry must stay.
    if (Instance == this)
        Instance = nullptr;
    UIPanel::OnDestroy();
}

// Run once: it appends to _nodeGroups and _nodes, so a second call would list the rows twice.
void ResearchTreeUI::SetUpRows()
{
    int needed = 0;
    for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes())
        if (entry.m_Node)
            needed = std::max(needed, entry.m_Row + 1);
    const Ref<Transform> parent =
        m_NodeGroups.empty() ? GetTransform() : m_NodeGroups.front()->GetTransform()->Parent();
    for (int row = 0; row < needed; ++row) {
        // With 5 rows needed and 3 placed, rows 0 to 2 are reused and rows 3 and 4 are copies of
        // m_NodeGroup.
        const Ref<ResearchNodeGroup> group =
            row < Count(m_NodeGroups) ? m_NodeGroups[row] : Instantiate(m_NodeGroup, parent);
        group->SetObjectActive(true);
        _nodeGroups.push_back(group);
    }
    // Placed rows beyond the last one needed are switched off and stay out of _nodeGroups.
    for (int row = needed; row < Count(m_NodeGroups); ++row)
        m_NodeGroups[row]->SetObjectActive(false);
    for (const Ref<ResearchNodeGroup>& group : _nodeGroups)
        _nodes.insert(_nodes.end(), group->m_Nodes.begin(), group->m_Nodes.end());
}

Ref<ResearchNodeUI> ResearchTreeUI::ViewAt(const ResearchNodeEntry& entry) const
{
    // An entry may lie outside the rows and columns that exist, such as the default slot (-1, -1).
    // It has no view then, and callers treat null as not shown.
    if (!entry.m_Node || entry.m_Row < 0 || entry.m_Row >= Count(_nodeGroups))
        return nullptr;
    const auto& views = _nodeGroups[entry.m_Row]->m_Nodes;
    if (entry.m_Column < 0 || entry.m_Column >= Count(views))
        return nullptr;
    return views[entry.m_Column];
}

// Tells whether the entry has a place in the grid, not whether the popup is open.
bool ResearchTreeUI::IsVisible(const ResearchNodeEntry& entry) const { return ViewAt(entry) != nullptr; }

std::vector<const ResearchNodeEntry*> ResearchTreeUI::VisibleEntriesInOrder() const
{
    std::vector<const ResearchNodeEntry*> entries;
    for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes())
        if (IsVisible(entry))
            entries.push_back(&entry);
    // Entries may be listed in any order. Slots (1,0), (0,2), (0,1) come out as (0,1), (0,2),
    // (1,0), so "first" means topmost, then leftmost. The pointers lead into the manager's own
    // list.
    std::ranges::stable_sort(entries, {},
                             [](const ResearchNodeEntry* entry) { return std::pair(entry->m_Row, entry->m_Column); });
    return entries;
}

void ResearchTreeUI::Init()
{
    // Everything is hidden first, so that no node or connector from an earlier state remains where
    // the layout now has none.
    for (const Ref<ResearchNodeUI>& view : _nodes) {
        view->HideConnectors();
        view->Hide();
    }
    for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes()) {
        if (const Ref<ResearchNodeUI> view = ViewAt(entry)) {
            view->Setup(entry.m_Node);
            // Setup ran on an inactive view, which starts no fade; showing it triggers OnEnable,
            // which does.
            view->Show();
        }
    }
    for (const ResearchSlotLink& link : ResearchTreeManager::Instance->Links())
        DrawConnector(link);
    // Comes last because Setup clears the highlight of each view it binds.
    for (const Ref<ResearchNodeUI>& view : _nodes)
        view->SetSelected(view == _selectedNode);
}

// Gives the place of an entry among the filled slots of its row, and how many there are. With
// nodes in columns 0 and 2, the one in column 2 gets index 1 of 2: gaps don't count.
std::pair<int, int> ResearchTreeUI::RowPosition(const ResearchNodeEntry& entry) const
{
    int index = 0, count = 0;
    for (const ResearchNodeEntry& other : ResearchTreeManager::Instance->Nodes()) {
        if (other.m_Row != entry.m_Row || !IsVisible(other))
            continue;
        ++count;
        if (other.m_Column < entry.m_Column)
            ++index;
    }
    return {index, count};
}

void ResearchTreeUI::DrawConnector(const ResearchSlotLink& link) const
{
    const ResearchTreeManager& tree = *ResearchTreeManager::Instance;
    const ResearchNodeEntry* required = tree.TryGetEntry(link.m_RequiredRow, link.m_RequiredColumn);
    const ResearchNodeEntry* dependent = tree.TryGetEntry(link.m_DependentRow, link.m_DependentColumn);
    // Connectors are drawn between neighbouring rows; a link within a row or across several is
    // left out.
    if (!required || !dependent || !IsVisible(*required) || !IsVisible(*dependent) ||
        std::abs(required->m_Row - dependent->m_Row) != 1)
        return;

    // Row 0 is the top, so the larger row number is the lower one. A link may run either way, so
    // the required node can be on either side.
    const ResearchNodeEntry& lower = required->m_Row > dependent->m_Row ? *required : *dependent;
    const ResearchNodeEntry& upper = &lower == required ? *dependent : *required;
    const auto [lowerIndex, lowerCount] = RowPosition(lower);
    const auto [upperIndex, upperCount] = RowPosition(upper);
    ResearchConnectorType type{};
    if (!ResearchConnectorLayout::TryGetConnectorType(lowerIndex, lowerCount, upperIndex, upperCount, type))
        return;

    // Depends on the required node, whichever row it is in.
    const bool complete = ResearchController::Instance->IsCompleted(required->m_Node);
    const Ref<ResearchNodeUI> lowerView = ViewAt(lower), upperView = ViewAt(upper);
    lowerView->ShowConnector(ResearchConnectorType::TopLink, complete);
    upperView->ShowConnector(ResearchConnectorType::BottomLink, complete);
    // For Center the two end pieces are enough; other types need one more piece, which the lower
    // view draws.
    if (type != ResearchConnectorType::Center)
        lowerView->ShowConnector(type, complete);
}

void ResearchTreeUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    PlayShow();
}

void ResearchTreeUI::BeforeShow()
{
    UIPanel::BeforeShow();
    AdManager::Instance->SuppressBanner(this);
    // On a first show that comes before Start there are no rows yet, and Start makes the selection
    // itself.
    if (!_nodeGroups.empty())
        SelectDefaultNode();
}

void ResearchTreeUI::AfterShow()
{
    UIPanel::AfterShow();
    // Ends a scroll left from an earlier show, so two don't move the content at once.
    _scroll.Stop();
    _scroll = StartBound(ScrollToSelection());
}

void ResearchTreeUI::BeforeHide()
{
    _scroll.Stop();
    _scroll = {};
    // Pairs with SuppressBanner in BeforeShow and must name the same owner.
    AdManager::Instance->UnsuppressBanner(this);
    UIPanel::BeforeHide();
}

Routine ResearchTreeUI::ScrollToSelection()
{
    co_await NextFrame();
    _scroll = {};
    if (!_selectedNode)
        co_return;
    // Row copies made this frame have no size until the layout runs, and the focus needs their places.
    Layout::Flush();
    Layout::RebuildNow(m_ScrollRect->Content);
    Layout::Flush();
    // Leftover momentum would carry the content away from the focused node.
    m_ScrollRect->StopMovement();
    ScrollViewFocusFunctions::FocusOnItem(m_ScrollRect, RectOf(_selectedNode));
}

void ResearchTreeUI::SelectDefaultNode()
{
    // A running research wins, then the first available node, then the last node if all are maxed.
    // Otherwise, as when the rest are locked, the selection is empty.
    if (const Ref<ResearchNodeData> active = ResearchController::Instance->ActiveNode())
        if (const Ref<ResearchNodeUI> view = FindNode(active))
            return SelectNode(view);

    const std::vector<const ResearchNodeEntry*> entries = VisibleEntriesInOrder();
    const auto available = std::ranges::find_if(
        entries, [](const auto* entry) { return StateOf(*entry) == ResearchNodeState::Available; });
    if (available != entries.end())
        return SelectNode(ViewAt(**available));
    // all_of is true for an empty list, and back() must not be called on one, hence the check for
    // empty.
    const bool allMaxed = !entries.empty() && std::ranges::all_of(entries, [](const auto* entry) {
        return StateOf(*entry) == ResearchNodeState::Maxed;
    });
    SelectNode(allMaxed ? ViewAt(*entries.back()) : nullptr);
}

// Null clears the selection.
void ResearchTreeUI::SelectNode(Ref<ResearchNodeUI> view)
{
    for (const Ref<ResearchNodeUI>& other : _nodes)
        other->SetSelected(other == view);
    _selectedNode = view;
    if (m_UpgradePanel)
        m_UpgradePanel->Select(view ? view->Data : nullptr);
    // Raised last, so that listeners find the highlights and the panel already up to date.
    NodeSelected.Raise(view);
}

Ref<ResearchNodeUI> ResearchTreeUI::FindNode(Ref<ResearchNodeData> node) const
{
    if (!node)
        return nullptr;
    const auto found = std::ranges::find_if(_nodes, [node](const Ref<ResearchNodeUI>& view) {
        // Hidden views keep their old data, so just those switched on count. The view's own flag
        // is tested, which works even while a parent is inactive.
        return view->GetSceneObject()->IsActiveSelf() && view->Data && view->Data->NodeId() == node->NodeId();
    });
    return found == _nodes.end() ? nullptr : *found;
}

// Null when no node can be researched at the moment, which the tutorial answers by asking again.
Ref<ResearchNodeUI> ResearchTreeUI::GetFirstAvailableNode() const
{
    for (const ResearchNodeEntry* entry : VisibleEntriesInOrder())
        if (StateOf(*entry) == ResearchNodeState::Available)
            return ViewAt(*entry);
    return nullptr;
}

Ref<Button> ResearchTreeUI::ResearchButton() const
{
    return m_UpgradePanel ? m_UpgradePanel->ResearchButton() : Ref<Button>();
}

Ref<SceneObject> ResearchTreeUI::UpgradePanelObject() const
{
    return m_UpgradePanel ? m_UpgradePanel->PanelObject() : Ref<SceneObject>();
}

void ResearchTreeUI::PrepareTutorialSelection()
{
    SelectNode(nullptr);
    m_SelectASkill->SetActive(true);
    // Hidden after SelectNode has called Select on the panel, so it ends up hidden whatever that
    // call does. EndSelectionPrompt of the tutorial brings it back.
    if (const Ref<SceneObject> panel = UpgradePanelObject())
        panel->SetActive(false);
}

} // namespace Pelanor
