/*
 * Declares the component that owns research progress: the tiers each node has completed, and the
 * one research that may be running. Callers ask GetNodeState where a node stands, call
 * TryStartResearch, and read the outcome from its result value rather than testing the conditions
 * themselves. The running research is described by a node id, a target tier and an end time, and
 * listeners learn of changes through the three events at the end of the class.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/progression/research/ResearchNodeData.h"

#include <set>

namespace Pelanor {

class Currency;
class ResearchNodeData;

ENGINE_ENUM(ResearchNodeState, Locked = 0, Available = 1, Researching = 2, Maxed = 3);
// The info panel acts on AnotherResearchIsActive and CannotAfford; the other values pass through
// its switch without any response.
ENGINE_ENUM(ResearchStartResult, Started = 0, InvalidNode = 1, AnotherResearchIsActive = 2, Maxed = 3,
            UnlockRequirementsNotMet = 4, CannotAfford = 5);

/// Keeps the player's progress through the research tree, and runs one timed research at a time.
class ResearchController : public Component, public ITimeFastForward {
    ENGINE_TYPE(ResearchController, Component)

public:
    static inline Ref<ResearchController> Instance;
    static void ResetStaticState() { Instance = nullptr; }

    static constexpr std::string_view SAVE_PREFIX = "Research";
    static constexpr std::string_view ACTIVE_NODE_SUFFIX = "Active.NodeId";
    static constexpr std::string_view ACTIVE_TIER_SUFFIX = "Active.TargetTier";
    static constexpr std::string_view ACTIVE_END_TICKS_SUFFIX = "Active.EndUtcTicks";

    bool HasActiveResearch() const;
    Ref<ResearchNodeData> ActiveNode() const;
    int ActiveTargetTier() const;
    // Tiers count from 1, so the result plus 1 is the number of the tier to research next: after 2
    // completed tiers, callers look up tier 3.
    int GetCompletedTier(Ref<ResearchNodeData> node) const;
    /// Null past the last tier.
    const ResearchTierData* GetNextTier(Ref<ResearchNodeData> node) const;
    bool IsCompleted(Ref<ResearchNodeData> node) const;
    bool AreUnlockRequirementsMet(Ref<ResearchNodeData> node) const;
    ResearchNodeState GetNodeState(Ref<ResearchNodeData> node) const;

    ResearchStartResult TryStartResearch(Ref<ResearchNodeData> node);
    TimeSpan GetRemainingTime() const;
    bool TryReduceRemainingTime(TimeSpan reduction);
    bool CompleteActiveResearch();
    void ResetResearchProgress();
    /// Every query calls it first.
    void EnsureInitialized() const;

    // The caller supplies the currency; the info panel passes the ticket currency and uses the
    // answer to colour the cost.
    static bool CanAfford(Ref<Currency> currency, const ResearchTierData& tier);
    static void DeductCost(Ref<Currency> currency, const ResearchTierData& tier);

    std::string KeyToFastForward() const override;
    void UpdateLastClaimTick(int64_t endTicks) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void Load();
    bool IsActiveResearchValid() const;
    void BackFillPrerequisites();
    bool MarkEverCompleted(Ref<ResearchNodeData> node);
    void ClearActiveResearch(bool save);
    void RebuildBonuses();

    OrderedMap<std::string, int> _completedTiers;
    /// These keep their dependents open even if an update gives them more tiers.
    std::set<std::string> _everCompletedNodeIds;
    /// One list for every prerequisite query.
    mutable std::vector<Ref<ResearchNodeData>> _requiredNodes;
    StatValues _researchAdditions;
    StatValues _researchMultiplierBonuses;
    bool _isInitialized = false;
    // These three values describe one research together, so they have to be set and cleared as a
    // group.
    std::string _activeNodeId;
    int _activeTargetTier = 0;
    int64_t _activeEndUtcTicks = 0;

public:
    // Carries no payload, so a handler has to query the controller for the new state, as the info
    // panel does in Refresh.
    Event<> StateChanged;
    Event<Ref<ResearchNodeData>, int> ResearchStarted;
    Event<Ref<ResearchNodeData>, int> ResearchCompleted;
};

} // namespace Pelanor
