/*
 * Runs one timed research at a time and turns completed tiers into stat bonuses. Progress is
 * loaded on the first query or in OnCreate, whichever comes first. Starting a research checks the
 * tree, the requirements and the cost, then saves an absolute UTC end time; Update completes it
 * once that time has passed. Completion records the tier, clears the active research, rebuilds the
 * bonuses from all completed tiers and then raises the events. The active fields belong together:
 * an empty _activeNodeId means that nothing runs.
 */
#include "game/progression/research/ResearchController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/StatBoostRewardData.h"
#include "game/data/stats/StatsType.h"
#include "game/data/time/SavedTicks.h"
#include "game/progression/research/ResearchTreeManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(ResearchController);

namespace {

std::string ActiveKey(std::string_view suffix) { return fmt::format("{}.{}", ResearchController::SAVE_PREFIX, suffix); }

const std::string ActiveNodeKey = ActiveKey(ResearchController::ACTIVE_NODE_SUFFIX);
const std::string ActiveTierKey = ActiveKey(ResearchController::ACTIVE_TIER_SUFFIX);
const std::string ActiveEndKey = ActiveKey(ResearchController::ACTIVE_END_TICKS_SUFFIX);

std::string NodeKey(Ref<ResearchNodeData> node, std::string_view suffix)
{
    // The node's id is part of the save key, so changing an id cuts the node off from its saved
    // progress. Id "speed" gives the prefix followed by ".Node.speed.Completed".
    return fmt::format("{}.Node.{}.{}", ResearchController::SAVE_PREFIX, node->NodeId(), suffix);
}

std::string TierKey(Ref<ResearchNodeData> node) { return NodeKey(node, "CompletedTier"); }

std::string CompletedKey(Ref<ResearchNodeData> node) { return NodeKey(node, "Completed"); }

std::vector<Ref<ResearchNodeData>> AllNodes()
{
    std::vector<Ref<ResearchNodeData>> nodes;
    // Entries without a node are left out, so callers can use each result without a null check.
    for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes())
        if (entry.m_Node)
            nodes.push_back(entry.m_Node);
    return nodes;
}

} // namespace

void ResearchController::OnCreate()
{
    // A second controller destroys itself before it registers for anything, and the check in
    // OnDestroy keeps it from clearing the first one's Instance.
    if (Instance)
        return Destroy(this);
    Instance = this;
    EnsureInitialized();
    RegisterForFastForwardCallback();
}

void ResearchController::OnDestroy()
{
    if (Instance != this)
        return;
    Instance = nullptr;
    ITimeFastForward::Unregister(*this);
}

void ResearchController::Update()
{
    // The end is a point in UTC time, so a research that ran out while the game was closed
    // completes on the first update after loading.
    if (_isInitialized && !_activeNodeId.empty() && Clock::UtcNow().ticks >= _activeEndUtcTicks)
        CompleteActiveResearch();
}

void ResearchController::EnsureInitialized() const
{
    // Loading only fills what the queries read.
    if (!_isInitialized)
        const_cast<ResearchController*>(this)->Load();
}

void ResearchController::Load()
{
    _completedTiers.clear();
    _everCompletedNodeIds.clear();
    for (const Ref<ResearchNodeData>& node : AllNodes()) {
        if (Strings::Trim(node->NodeId()).empty())
            continue;
        // The tree may now hold fewer tiers than the save: a saved 5 with a MaxTier of 3 counts as
        // 3. Only the value in memory is clamped.
        _completedTiers[node->NodeId()] = std::clamp(SaveSystem::GetInt(TierKey(node)), 0, node->MaxTier());
        if (SaveSystem::GetBool(CompletedKey(node)))
            _everCompletedNodeIds.insert(node->NodeId());
    }
    _activeNodeId = SaveSystem::GetString(ActiveNodeKey);
    _activeTargetTier = SaveSystem::GetInt(ActiveTierKey);
    _activeEndUtcTicks = SavedTicks::Read(ActiveEndKey, 0);
    // Has to be set before the checks below. They call ActiveNode and GetCompletedTier, which call
    // EnsureInitialized and would otherwise enter Load again without end.
    _isInitialized = true;

    if (_activeNodeId.empty()) {
        _activeTargetTier = 0;
        _activeEndUtcTicks = 0;
    } else if (!IsActiveResearchValid() || _activeEndUtcTicks <= 0) {
        // An active research whose node or tier no longer fits, or that has no end time, is
        // dropped and the removal saved, so that it cannot block new research.
        ClearActiveResearch(true);
    }
    BackFillPrerequisites();
    RebuildBonuses();
}

bool ResearchController::HasActiveResearch() const
{
    EnsureInitialized();
    return !_activeNodeId.empty();
}

int ResearchController::ActiveTargetTier() const
{
    EnsureInitialized();
    return _activeTargetTier;
}

bool ResearchController::IsActiveResearchValid() const
{
    // The target must be the tier right after the completed one: with 2 completed, only 3 is
    // valid, and the node must have a tier 3. An unknown node has no next tier and so fails too.
    return GetNextTier(ActiveNode()) && _activeTargetTier == GetCompletedTier(ActiveNode()) + 1;
}

// The tree may have changed since the progress was made; nothing the player has worked on may become locked.
void ResearchController::BackFillPrerequisites()
{
    std::vector<Ref<ResearchNodeData>> queue = AllNodes();
    // What stays in the queue is each node with a completed tier, a completed mark or the active
    // research.
    std::erase_if(queue, [this](const Ref<ResearchNodeData>& node) {
        return GetCompletedTier(node) == 0 && !_everCompletedNodeIds.contains(node->NodeId()) && node != ActiveNode();
    });
    const size_t workedOn = queue.size();
    // Walks by index because the queue grows inside the loop. If C was worked on, needs B, and B
    // needs A, then B is marked and queued, and its turn marks A. A node is queued only when newly
    // marked, so even a circular requirement comes to an end.
    for (size_t i = 0; i < queue.size(); ++i) {
        ResearchTreeManager::Instance->GetRequiredNodes(queue[i], _requiredNodes);
        for (const Ref<ResearchNodeData>& required : _requiredNodes)
            if (MarkEverCompleted(required))
                queue.push_back(required);
    }
    // A longer queue means that at least one mark was added; otherwise there is nothing to save.
    if (queue.size() > workedOn)
        SaveSystem::Save();
}

bool ResearchController::MarkEverCompleted(Ref<ResearchNodeData> node)
{
    // The insert reports whether the id is new. BackFillPrerequisites relies on the false for
    // known nodes to stop following them.
    if (!_everCompletedNodeIds.insert(node->NodeId()).second)
        return false;
    SaveSystem::SetBool(CompletedKey(node), true);
    return true;
}

int ResearchController::GetCompletedTier(Ref<ResearchNodeData> node) const
{
    EnsureInitialized();
    return node ? _completedTiers.ValueOr(node->NodeId()) : 0;
}

const ResearchTierData* ResearchController::GetNextTier(Ref<ResearchNodeData> node) const
{
    // Tiers are numbered from 1, so a node without progress asks for tier 1. The result is null
    // when the node has no such tier.
    return node ? node->TryGetTier(GetCompletedTier(node) + 1) : nullptr;
}

bool ResearchController::IsCompleted(Ref<ResearchNodeData> node) const
{
    EnsureInitialized();
    // The mark counts even when the tier is below the maximum, which is how back-filled
    // prerequisites satisfy the nodes that depend on them.
    return node && (_everCompletedNodeIds.contains(node->NodeId()) || GetCompletedTier(node) >= node->MaxTier());
}

bool ResearchController::AreUnlockRequirementsMet(Ref<ResearchNodeData> node) const
{
    EnsureInitialized();
    if (!node)
        return false;
    // _requiredNodes is a buffer shared with BackFillPrerequisites, so nothing called while it is
    // being walked may fill it again. A node that requires nothing passes, as all_of is true for
    // an empty list.
    ResearchTreeManager::Instance->GetRequiredNodes(node, _requiredNodes);
    const auto isCompleted = [this](const Ref<ResearchNodeData>& required) { return IsCompleted(required); };
    return std::ranges::all_of(_requiredNodes, isCompleted);
}

ResearchNodeState ResearchController::GetNodeState(Ref<ResearchNodeData> node) const
{
    EnsureInitialized();
    if (!ResearchTreeManager::Instance->Contains(node))
        return ResearchNodeState::Locked;
    // Compares tiers rather than asking IsCompleted: a back-filled node at tier 0 opens its
    // dependants, yet must still show as researchable itself.
    if (GetCompletedTier(node) >= node->MaxTier())
        return ResearchNodeState::Maxed;
    if (node->NodeId() == _activeNodeId)
        return ResearchNodeState::Researching;
    return AreUnlockRequirementsMet(node) ? ResearchNodeState::Available : ResearchNodeState::Locked;
}

Ref<ResearchNodeData> ResearchController::ActiveNode() const
{
    EnsureInitialized();
    return ResearchTreeManager::Instance->TryGetNode(_activeNodeId);
}

TimeSpan ResearchController::GetRemainingTime() const
{
    if (!HasActiveResearch())
        return {};
    // An end already in the past gives zero, never a negative time.
    return std::max(DateTime::FromTicks(_activeEndUtcTicks) - Clock::UtcNow(), TimeSpan{});
}

ResearchStartResult ResearchController::TryStartResearch(Ref<ResearchNodeData> node)
{
    EnsureInitialized();
    if (!ResearchTreeManager::Instance->Contains(node))
        return ResearchStartResult::InvalidNode;
    if (HasActiveResearch())
        return ResearchStartResult::AnotherResearchIsActive;
    // Tested before the tier is looked up, so a missing tier after this point means a gap in the
    // node's data and not a finished node.
    if (GetCompletedTier(node) + 1 > node->MaxTier())
        return ResearchStartResult::Maxed;
    const ResearchTierData* tier = GetNextTier(node);
    if (!tier)
        return ResearchStartResult::InvalidNode;
    if (!AreUnlockRequirementsMet(node))
        return ResearchStartResult::UnlockRequirementsNotMet;
    const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency();
    if (!CanAfford(tickets, *tier))
        return ResearchStartResult::CannotAfford;

    // Every check has passed by here; a refusal above leaves the state, the save and the account
    // untouched.
    _activeNodeId = node->NodeId();
    _activeTargetTier = GetCompletedTier(node) + 1;
    _activeEndUtcTicks = (Clock::UtcNow() + tier->ResearchDuration()).ticks;
    SaveSystem::SetString(ActiveNodeKey, _activeNodeId);
    SaveSystem::SetInt(ActiveTierKey, _activeTargetTier);
    SavedTicks::Write(ActiveEndKey, _activeEndUtcTicks);
    DeductCost(tickets, *tier);
    SaveSystem::Save();

    // The events come after the save, so a listener that queries the controller already finds the
    // research running.
    AnalyticsController::SendResearchEvent(_activeNodeId, _activeTargetTier);
    ResearchStarted.Raise(node, _activeTargetTier);
    StateChanged.Raise();
    return ResearchStartResult::Started;
}

bool ResearchController::TryReduceRemainingTime(TimeSpan reduction)
{
    if (!HasActiveResearch() || reduction <= TimeSpan{})
        return false;
    const int64_t now = Clock::UtcNow().ticks;
    // The end is never moved before now. With 30 minutes left, a reduction of 45 sets it to now
    // and completes at once, while one of 10 leaves 20 and is saved.
    _activeEndUtcTicks = std::max(now, _activeEndUtcTicks - reduction.ticks);
    if (now >= _activeEndUtcTicks)
        return CompleteActiveResearch();
    SavedTicks::Write(ActiveEndKey, _activeEndUtcTicks);
    SaveSystem::Save();
    StateChanged.Raise();
    return true;
}

bool ResearchController::CompleteActiveResearch()
{
    // Refuses while time remains, so callers cannot finish a research early without first moving
    // its end.
    if (!HasActiveResearch() || GetRemainingTime() > TimeSpan{})
        return false;
    if (!IsActiveResearchValid()) {
        ClearActiveResearch(true);
        return false;
    }

    const Ref<ResearchNodeData> node = ActiveNode();
    // Copied, as the node is above, because ClearActiveResearch resets the active fields and the
    // events below still need both.
    const int tier = _activeTargetTier;
    _completedTiers[node->NodeId()] = tier;
    SaveSystem::SetInt(TierKey(node), tier);
    // Only the last tier marks the node as completed. With a MaxTier of 3, tiers 1 and 2 add their
    // bonuses but do not yet fulfil a requirement.
    if (tier >= node->MaxTier())
        MarkEverCompleted(node);
    // Passing false leaves the saving to the next line, so the new tier and the cleared research
    // go out in one save.
    ClearActiveResearch(false);
    SaveSystem::Save();
    // Done before the events, so that their listeners see the new totals.
    RebuildBonuses();
    ResearchCompleted.Raise(node, tier);
    StateChanged.Raise();
    return true;
}

void ResearchController::ResetResearchProgress()
{
    EnsureInitialized();
    for (const Ref<ResearchNodeData>& node : AllNodes()) {
        _completedTiers[node->NodeId()] = 0;
        _everCompletedNodeIds.erase(node->NodeId());
        SaveSystem::DeleteKey(TierKey(node));
        SaveSystem::DeleteKey(CompletedKey(node));
    }
    // The active research goes as well, since its target tier would no longer follow the completed
    // tier of 0.
    ClearActiveResearch(false);
    SaveSystem::Save();
    RebuildBonuses();
    StateChanged.Raise();
}

void ResearchController::ClearActiveResearch(bool save)
{
    _activeNodeId.clear();
    _activeTargetTier = 0;
    _activeEndUtcTicks = 0;
    for (const std::string_view key : {ActiveNodeKey, ActiveTierKey, ActiveEndKey})
        SaveSystem::DeleteKey(key);
    if (save)
        SaveSystem::Save();
}

void ResearchController::RebuildBonuses()
{
    // The sums are built anew each time, so calling this repeatedly does not count a tier twice.
    _researchAdditions.clear();
    _researchMultiplierBonuses.clear();
    for (const Ref<ResearchNodeData>& node : AllNodes()) {
        for (int number = 1; number <= GetCompletedTier(node); ++number) {
            const ResearchTierData* tier = node->TryGetTier(number);
            if (!tier)
                continue;
            StatValues& sums =
                tier->Mode() == StatBoostMode::Addition ? _researchAdditions : _researchMultiplierBonuses;
            // Each tier adds to those before it: values of 5, 5 and 10 in the same mode give 20 at
            // tier 3, not 10. Nodes with the same buff share one sum per mode.
            sums[node->Buff()] += tier->Value();
        }
    }
    ResearchTreeManager::Instance->SetResearchBonuses(_researchAdditions, _researchMultiplierBonuses);
}

bool ResearchController::CanAfford(Ref<Currency> currency, const ResearchTierData& tier)
{
    // A tier that costs nothing is affordable even without a currency, and so is every tier while
    // the bypass is on.
    if (CurrencyManager::Instance->EnableBypassCurrency || tier.CostAmount() < 1)
        return true;
    return currency && currency->CurrencyInAccount() >= tier.CostAmount();
}

void ResearchController::DeductCost(Ref<Currency> currency, const ResearchTierData& tier)
{
    // The currency may be null here, because CanAfford accepts that for a free tier or under the
    // bypass.
    if (currency && tier.CostAmount() > 0)
        currency->DeductFromAccount(tier.CostAmount());
}

// Names the saved end time as the value to shift; UpdateLastClaimTick then receives the shifted
// end.
std::string ResearchController::KeyToFastForward() const { return std::string(ActiveEndKey); }

void ResearchController::UpdateLastClaimTick(int64_t endTicks)
{
    EnsureInitialized();
    if (!HasActiveResearch())
        return;
    // Completion is left to the next Update, which notices if the new end has already passed.
    _activeEndUtcTicks = endTicks;
    StateChanged.Raise();
}

} // namespace Pelanor
