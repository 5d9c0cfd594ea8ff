/*
 * Sets up the chest slots from the save, finds chests by key and takes payment for unlocking.
 * Set-up runs through the slots in order, because a slot with no saved state takes it from the one
 * before. The remaining methods are tools that fill, renumber or clear the slots, reset the item
 * pools and check the chest keys.
 */
#include "game/chests/slots/ChestManager.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/currencies/Currency.h"
#include "game/items/drops/ItemPriorityPool.h"

#include "game/shops/topup/TopUpUI.h"
#include <algorithm>

namespace Pelanor::Chests {

REGISTER(ChestManager, ChestConfigs, TreasureChests, m_TreasureChestSlots);

void ChestManager::InitializeTreasureChestData()
{
    for (int i = 0; i < Count(m_TreasureChestSlots); ++i) {
        // The slot before is already loaded here, so its state can be relied on; the first slot
        // has none and gets null.
        const TreasureChestSlotData* previous = i > 0 ? &m_TreasureChestSlots[i - 1] : nullptr;
        m_TreasureChestSlots[i].Initialize(i, previous, TreasureChestSlotType::UnlockedAndEmpty);
    }
    // Set before the event, so listeners see it as true. A view that subscribes later gets no
    // event and must look at this flag.
    IsInitialized = true;
    OnDataInitialized.Raise(m_TreasureChestSlots);
}

bool ChestManager::HasAvailableSlotInChestStation() const
{
    return std::ranges::any_of(m_TreasureChestSlots, &TreasureChestSlotData::IsAvailable);
}

// The first match wins. An empty id would match a chest without a key, which `Validate` reports as
// an error.
Ref<TreasureChestData> ChestManager::GetTreasureChestByID(std::string_view id) const
{
    const auto found = std::ranges::find(TreasureChests, id, &TreasureChestData::Key);
    return found == TreasureChests.end() ? nullptr : *found;
}

bool ChestManager::UnlockByCurrency(const ChestConfig::CurrencyAmountData& cost)
{
    // An exact balance is enough: 50 in the account pays a price of 50 and leaves 0. On false
    // nothing has been deducted.
    if (cost.m_Currency->CurrencyInAccount() < cost.m_Amount) {
        TopUpUI::Offer(cost.m_Currency, cost.m_Amount);
        return false;
    }
    cost.m_Currency->DeductFromAccount(cost.m_Amount);
    return true;
}

// Builds the slot without adding it to the list. Its index is the next free one: 4 when there are
// four slots.
TreasureChestSlotData ChestManager::AddNewSlot() const
{
    TreasureChestSlotData slot;
    slot.m_Index = Count(m_TreasureChestSlots);
    return slot;
}

// Sets the indices alone; the save keys that a slot stored in `Initialize` stay as they are until
// that runs again.
void ChestManager::UpdateAllSlotIndices()
{
    for (int i = 0; i < Count(m_TreasureChestSlots); ++i)
        m_TreasureChestSlots[i].m_Index = i;
}

void ChestManager::AddRandomChestToSlot()
{
    const auto slot = std::ranges::find_if(m_TreasureChestSlots, &TreasureChestSlotData::IsAvailable);
    // Without a free slot or a chest to choose from, nothing happens.
    if (slot != m_TreasureChestSlots.end() && !TreasureChests.empty())
        slot->AssignChest(RandomNumber::GetRandomElement(TreasureChests));
}

void ChestManager::ResetTreasureSlotData()
{
    for (TreasureChestSlotData& slot : m_TreasureChestSlots)
        slot.DeleteAllData();
}

void ChestManager::ResetChestConfigPool()
{
    for (const Ref<ChestConfig>& config : ChestConfigs)
        if (config->m_PriorityPool)
            config->m_PriorityPool->ResetPool();
}

void ChestManager::Validate(Problems& problems) const
{
    std::vector<std::string> keys;
    // Saved slots find their chest by key, so a shared key could load the wrong one. Of the keys
    // "a", "b", "a" the third is reported; empty entries in the list are passed over.
    for (const Ref<TreasureChestData>& chest : TreasureChests)
        if (chest && (chest->Key().empty() || !AddUnique(keys, chest->Key())))
            problems.Error("{} needs a key of its own", chest->Name());
}

} // namespace Pelanor::Chests
