/*
 * Carries one chest slot through its states and keeps state, chest and countdown start in the
 * save, each under its own key. `AssignChest` starts a chest, `RefreshValues` counts down and
 * makes it openable, and `OpenChestOnSlot` rolls its rewards and empties the slot. State changes
 * in play go through `SetState`, which saves and then tells the listeners; loading and wiping set
 * the state directly. `Initialize` must run before the rest, since it builds the save keys.
 */
#include "game/chests/slots/TreasureChestSlotData.h"

#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/reveal/TreasureChestRewardReceiveUI.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/time/SavedTicks.h"

namespace Pelanor {

using enum TreasureChestSlotType;

void TreasureChestSlotData::Initialize(int index, const TreasureChestSlotData* previous,
                                       TreasureChestSlotType initialState)
{
    m_State = initialState;
    m_Index = index;
    _slotStateKey = SlotKey() + "-state";
    _slotChestKey = SlotKey() + "-chest";
    _slotTickKey = SlotKey() + "-tick";
    // The state is loaded before the chest, because `LoadChest` decides by it whether a missing
    // chest matters.
    LoadSlotData(previous);
    LoadChest();
}

void TreasureChestSlotData::LoadSlotData(const TreasureChestSlotData* previous)
{
    if (SaveSystem::HasKey(_slotStateKey)) {
        const std::string text = SaveSystem::GetString(_slotStateKey);
        if (const std::optional<TreasureChestSlotType> state = ParseEnum<TreasureChestSlotType>(text)) {
            m_State = *state;
            return;
        }
        Log::Warning("{} has the unknown state '{}'.", SlotKey(), text);
    }
    // Reached when the state is missing or unreadable. The first slot opens empty; a later one can
    // be unlocked if the slot before it is available, and is locked otherwise. The result is
    // saved, so the next start reads it back.
    if (!previous)
        m_State = UnlockedAndEmpty;
    else
        m_State = previous->IsAvailable() ? Unlockable : Locked;
    SaveSlotData();
}

void TreasureChestSlotData::LoadChest()
{
    const std::string key = SaveSystem::GetString(_slotChestKey);
    TreasureChestData = ChestManager::Instance->GetTreasureChestByID(key);
    // A slot in use needs its chest for the unlock time and the contents, so with an unknown key
    // it is emptied. In the other states a missing chest is normal.
    if (TreasureChestData || (m_State != InProgress && m_State != Openable))
        return;
    Log::Warning("{} holds the unknown chest '{}'.", SlotKey(), key);
    m_State = UnlockedAndEmpty;
    SaveSlotData();
}

void TreasureChestSlotData::SaveSlotData() const
{
    SaveSystem::SetString(_slotStateKey, EnumName(m_State));
    // Without a chest the old chest key stays in the save, so go by the state to tell whether a
    // slot is in use.
    if (TreasureChestData)
        SaveSystem::SetString(_slotChestKey, TreasureChestData->Key());
    SaveSystem::Save();
}

void TreasureChestSlotData::DeleteAllData()
{
    TreasureChestData = nullptr;
    for (const std::string& key : {SlotKey(), _slotStateKey, _slotChestKey, _slotTickKey})
        SaveSystem::DeleteKey(key);
    SaveSystem::Save();
    // Set directly, so nothing is saved again and no event is raised. The next `Initialize` finds
    // no saved state and works it out anew.
    m_State = Locked;
}

void TreasureChestSlotData::SetState(TreasureChestSlotType state)
{
    // A repeated state neither saves nor raises the event, and does not restart a running
    // countdown.
    if (state == m_State)
        return;
    Log::Info("{} Changing State: {}", SlotKey(), EnumName(state));
    m_State = state;

    if (state == Openable)
        OpenableChestUpdate();
    if (state != Locked)
        SaveSlotData();
    // A chest that was opened early leaves its start behind.
    if (state == InProgress)
        ResetTheTickKey();
    OnStateChanged.Raise();
}

bool TreasureChestSlotData::AssignChest(Ref<Pelanor::TreasureChestData> chest)
{
    if (!IsAvailable())
        return false;
    // Set before the state changes, because `SetState` saves the chest's key along with the state.
    // The countdown starts when the remaining time is first asked for.
    TreasureChestData = chest;
    SetState(InProgress);
    return true;
}

// Takes no payment and checks no state; both are up to the caller. `OnStateChanged` comes before
// `OnUnlockedSlot`, which is raised even if the slot was already empty.
void TreasureChestSlotData::UnlockSlot()
{
    SetState(UnlockedAndEmpty);
    OnUnlockedSlot.Raise();
}

void TreasureChestSlotData::OpenChestOnSlot()
{
    // The slot must hold a chest. Its contents are rolled and passed to the reveal screen before
    // the slot is emptied.
    const RewardList rewards = ChestOpener::Instance->GetRewards(TreasureChestData->ChestConfig);
    TreasureChestRewardReceiveUI::TreasureInstance->Init(rewards, TreasureChestData, "Chest");
    ClaimChestReward();
    SetState(UnlockedAndEmpty);
    GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
    GameplayRecords::Instance->UpdateRecord(RecordType::TreasureChestOpen);
}

void TreasureChestSlotData::RefreshValues()
{
    if (!IsRefreshNeeded())
        return;
    RemainingTicks = GetRemainingTicks();
    // An unlock time of zero still passes here once with 0 ticks left; the refresh after that
    // gives -1 and makes the chest openable.
    if (RemainingTicks >= 0)
        return OnTickUpdate.Raise();
    ResetTheTickKey();
    SetState(Openable);
}

// Gives -1 once the time is up. For three hours started at 10:00, one hour is left at 12:00, and
// at 13:00 the 0 left is turned into -1.
int64_t TreasureChestSlotData::GetRemainingTicks() const
{
    if (m_State == Openable)
        return -1;
    const DateTime now = Clock::UtcNow();
    const int64_t start = SavedTicks::Read(_slotTickKey, -1);
    // No start is saved yet, so the countdown begins now with the whole time left. Although const,
    // the method writes to the save here.
    if (start < 0) {
        SavedTicks::Write(_slotTickKey, now.ticks);
        SaveSystem::Save();
        return UnlockDuration().ticks;
    }
    const TimeSpan remaining = UnlockDuration() - (now - DateTime::FromTicks(start));
    return remaining.ticks > 0 ? remaining.ticks : -1;
}

TimeSpan TreasureChestSlotData::UnlockDuration() const { return TreasureChestData->UnlockTime.TimeSpan(); }

// Shows the time as of the last refresh and does not read the clock itself.
std::string TreasureChestSlotData::RemainingTimeText() const
{
    if (m_State != InProgress)
        return {};
    return TimeSpan::FromTicks(RemainingTicks)
        .ToString(RemainingTicks > TimeSpan::TicksPerHour ? R"(hh\:mm\:ss)" : R"(mm\:ss)");
}

void TreasureChestSlotData::SetRemainingTime(Ref<Text> text) const { text->SetText(RemainingTimeText()); }

// With the start gone, the next `GetRemainingTicks` on a chest in progress begins a new countdown.
void TreasureChestSlotData::ResetTheTickKey() const
{
    SaveSystem::DeleteKey(_slotTickKey);
    SaveSystem::Save();
}

int TreasureChestSlotData::GetAmountOverTime() const
{
    if (RemainingTicks < 1)
        return 0;
    // The price falls with the time left and is rounded up: at a full price of 50, 30 minutes left
    // of two hours give 0.25 * 50 = 12.5, so 13. Rounding up keeps a chest with a price from being
    // free before its time is over.
    const float share = static_cast<float>(RemainingTicks) / static_cast<float>(UnlockDuration().ticks);
    return Numbers::CeilToInt(share * static_cast<float>(TreasureChestData->ChestBuyCost.m_Amount));
}

std::string TreasureChestSlotData::GetChestBuyAmount() const
{
    // A slot without a chest, or a chest without a price currency, gets an empty text; the chest
    // must be there before its price is worked out.
    if (!TreasureChestData || !TreasureChestData->ChestBuyCost.m_Currency)
        return "";
    const ChestConfig::CurrencyAmountData price{TreasureChestData->ChestBuyCost.m_Currency, GetAmountOverTime()};
    return price.GetCurrencyIconWithAmount();
}

} // namespace Pelanor
