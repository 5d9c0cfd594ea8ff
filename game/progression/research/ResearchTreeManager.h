#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/stats/IGlobalStatSource.h"
#include "game/data/time/CustomTimeSpan.h"

namespace Pelanor {

class Currency;
class MainObjectiveEventSO;
class ResearchNodeData;

/// Places a node in the grid. Row 0 is the top.
struct ResearchNodeEntry {
    Ref<ResearchNodeData> Node() const { return m_Node; }
    int Row() const { return m_Row; }
    int Column() const { return m_Column; }

    OptionalRef<ResearchNodeData> m_Template;
    OptionalRef<ResearchNodeData> m_Node;
    int m_Row = -1;
    int m_Column = -1;

    FIELDS(m_Template, m_Node, m_Row, m_Column)
};

/// The node in the dependent slot needs the one in the required slot completed.
struct ResearchSlotLink {
    int RequiredRow() const { return m_RequiredRow; }
    int RequiredColumn() const { return m_RequiredColumn; }
    int DependentRow() const { return m_DependentRow; }
    int DependentColumn() const { return m_DependentColumn; }
    bool IsDependentSlot(int row, int column) const { return row == m_DependentRow && column == m_DependentColumn; }

    int m_RequiredRow = 0;
    int m_RequiredColumn = 0;
    int m_DependentRow = 0;
    int m_DependentColumn = 0;

    FIELDS(m_RequiredRow, m_RequiredColumn, m_DependentRow, m_DependentColumn)
};

/// The layout of the research tree, and the way by which completed research reaches the player's stats.
class ResearchTreeManager : public ScriptableSingletonBase<ResearchTreeManager>, public IGlobalStatSource {
    ENGINE_TYPE(ResearchTreeManager, Asset)

public:
    static constexpr std::string_view ResearchLabUnlockedSaveKey = "Research_LabUnlocked";

    Ref<Currency> ResearchTicketCurrency() const { return m_ResearchTicketCurrency; }
    /// What one ad cuts from a running research.
    TimeSpan AdSkipDuration() const { return m_AdSkipDuration.TimeSpan(); }

    // Bonuses

    const StatValues& GetStatContributions() override { return _statAdditions; }
    float GetGlobalMultiplier(StatsType type) override { return _statMultiplierBonuses.ValueOr(type); }
    void SubscribeStatChanged(const StatUpgradeDelegate& handler) override { _statChanged.Subscribe(handler); }
    void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) override { _statChanged.Unsubscribe(handler); }
    void SetResearchBonuses(const StatValues& additions, const StatValues& multiplierBonuses);

    // The lab

    bool IsResearchLabUnlocked() const;
    bool IsLabUnlockObjectivePassed() const;
    void UnlockResearchLab();

    // The tree. Every lookup takes the first match.

    const std::vector<ResearchNodeEntry>& Nodes() const { return m_Nodes; }
    const std::vector<ResearchSlotLink>& Links() const { return m_Links; }
    bool Contains(Ref<ResearchNodeData> node) const { return TryGetEntry(node) != nullptr; }
    Ref<ResearchNodeData> TryGetNode(std::string_view nodeId) const;
    static std::string GetNodeId(int row, int column);
    const ResearchNodeEntry* TryGetEntry(int row, int column) const;
    const ResearchNodeEntry* TryGetEntry(Ref<ResearchNodeData> node) const;
    /// Fills `results` afresh; a node asked for twice appears twice.
    void GetRequiredNodes(Ref<ResearchNodeData> node, std::vector<Ref<ResearchNodeData>>& results) const;

    void Validate(Problems& problems) const override;

protected:
    void OnSingletonEnabled() override;

private:
    Ref<Currency> m_ResearchTicketCurrency;
    CustomTimeSpan m_AdSkipDuration;
    OptionalRef<MainObjectiveEventSO> m_LabUnlockObjective;
    std::vector<ResearchNodeEntry> m_Nodes;
    std::vector<ResearchSlotLink> m_Links;

    StatValues _statAdditions;
    StatValues _statMultiplierBonuses;
    Event<Ref<UpgradableStatSo>> _statChanged;

public:
    Event<> ResearchLabUnlocked;
};

} // namespace Pelanor
