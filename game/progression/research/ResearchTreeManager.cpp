/*
 * Answers questions about the layout of the research tree, keeps the flag that says whether the
 * lab is unlocked, and hands research bonuses on to the stats. Nodes sit in grid slots and links
 * join slots rather than nodes, so requirements are found by going from node to slot, along the
 * links, and back to nodes. Bonuses arrive as complete sets through SetResearchBonuses and are
 * held in memory, while the lab flag lives in the save.
 */
#include "game/progression/research/ResearchTreeManager.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/progression/research/ResearchNodeData.h"

namespace Pelanor {

REGISTER(ResearchTreeManager, m_ResearchTicketCurrency, m_AdSkipDuration, m_LabUnlockObjective, m_Nodes, m_Links);

void ResearchTreeManager::OnSingletonEnabled()
{
    // The research controller fills the bonuses anew for each game.
    ResearchLabUnlocked.Clear();
    _statAdditions = {};
    _statMultiplierBonuses = {};
}

Ref<ResearchNodeData> ResearchTreeManager::TryGetNode(std::string_view nodeId) const
{
    // An empty or blank id gives null before any node is compared.
    if (Strings::Trim(nodeId).empty())
        return nullptr;
    for (const ResearchNodeEntry& entry : m_Nodes)
        if (entry.m_Node && entry.m_Node->NodeId() == nodeId)
            return entry.m_Node;
    return nullptr;
}

const ResearchNodeEntry* ResearchTreeManager::TryGetEntry(int row, int column) const
{
    for (const ResearchNodeEntry& entry : m_Nodes)
        if (entry.m_Row == row && entry.m_Column == column)
            return &entry;
    return nullptr;
}

const ResearchNodeEntry* ResearchTreeManager::TryGetEntry(Ref<ResearchNodeData> node) const
{
    // Entries may have no node, so without this check a null argument would match the first empty
    // one.
    for (const ResearchNodeEntry& entry : m_Nodes)
        if (node && entry.m_Node == node)
            return &entry;
    return nullptr;
}

void ResearchTreeManager::GetRequiredNodes(Ref<ResearchNodeData> node,
                                           std::vector<Ref<ResearchNodeData>>& results) const
{
    results.clear();
    const ResearchNodeEntry* entry = m_Links.empty() ? nullptr : TryGetEntry(node);
    if (!entry)
        return;
    for (const ResearchSlotLink& link : m_Links) {
        // With links from (0,0) and (0,1) to (1,0), the node at (1,0) gets the nodes of both upper
        // slots, in link order.
        if (!link.IsDependentSlot(entry->Row(), entry->Column()))
            continue;
        const ResearchNodeEntry* required = TryGetEntry(link.RequiredRow(), link.RequiredColumn());
        // A link may lead from a slot that has no entry or no node; it then adds no requirement.
        if (required && required->Node())
            results.push_back(required->Node());
    }
}

// Row 2, column 1 gives "node_2_1".
std::string ResearchTreeManager::GetNodeId(int row, int column) { return fmt::format("node_{}_{}", row, column); }

bool ResearchTreeManager::IsResearchLabUnlocked() const { return SaveSystem::GetBool(ResearchLabUnlockedSaveKey); }

bool ResearchTreeManager::IsLabUnlockObjectivePassed() const
{
    return m_LabUnlockObjective && m_LabUnlockObjective->IsPassedInSave();
}

void ResearchTreeManager::UnlockResearchLab()
{
    // A second call neither saves nor raises the event again.
    if (IsResearchLabUnlocked())
        return;
    SaveSystem::SetBool(ResearchLabUnlockedSaveKey, true);
    SaveSystem::Save();
    // Raised after the flag is set, so a listener that asks IsResearchLabUnlocked gets true.
    ResearchLabUnlocked.Raise();
}

void ResearchTreeManager::SetResearchBonuses(const StatValues& additions, const StatValues& multiplierBonuses)
{
    _statAdditions = additions;
    _statMultiplierBonuses = multiplierBonuses;
    // Both sets are replaced before this, so listeners that read them back get the new values.
    _statChanged.Raise(nullptr);
}

void ResearchTreeManager::Validate(Problems& problems) const
{
    std::vector<std::string> ids;
    // TryGetNode returns the first match, so a second node with the same id could not be reached
    // by it. Entries without a node are skipped.
    for (const ResearchNodeEntry& entry : m_Nodes)
        if (entry.m_Node && !AddUnique(ids, entry.m_Node->NodeId()))
            problems.Error("the node id '{}' is used twice", entry.m_Node->NodeId());
}

} // namespace Pelanor
