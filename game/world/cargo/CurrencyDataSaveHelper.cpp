/*
 * Turns the hold's contents into one JSON text under a single save key, and parses that text back
 * into plain records. Pickups go out by name, since the live maps are keyed by object references;
 * loading returns those names and leaves matching them to pickups to the caller.
 */
#include "game/world/cargo/CurrencyDataSaveHelper.h"

#include "engine/core/JsonFields.h"
#include "framework/save/SaveSystem.h"
#include "game/data/collectibles/ICollectibleItemData.h"

namespace Pelanor {

namespace {

std::vector<CollectibleItemSaveData> ByName(const CollectibleItemDataToAmount& amounts)
{
    std::vector<CollectibleItemSaveData> named;
    for (const auto& [item, amount] : amounts)
        named.push_back({item->GetName(), amount});
    return named;
}

} // namespace

void CurrencyDataSaveHelper::SaveCurrencyData(const CollectibleItemDataToAmount& itemToAmount,
                                              const CollectibleItemDataToAmount& questItemToAmount,
                                              const std::vector<DroppableItemCargoData>& droppableItemToAmount,
                                              int64_t cargoSpace)
{
    CurrencyDataHolder holder{ByName(itemToAmount), ByName(questItemToAmount), {}, cargoSpace};
    // A record without a pickup has no name to be saved under, so it is left out.
    for (const DroppableItemCargoData& record : droppableItemToAmount)
        if (record.CollectibleData())
            holder.DroppableItemToAmount.push_back(
                {{record.CollectibleData()->GetName(), record.Amount()}, record.CargoSpace()});
    SaveSystem::SetString(SaveKey, ToJson(holder).Dump());
    SaveSystem::Save();
}

std::optional<CurrencyDataHolder> CurrencyDataSaveHelper::LoadCurrencyData()
{
    const std::string text = SaveSystem::GetString(SaveKey);
    if (text.empty())
        return {};
    const std::optional<Json> json = Json::Parse(text);
    if (!json)
        Log::Warning("[CurrencyDataSaveHelper] The saved cargo is damaged; the hold starts empty.");
    // Text that parses but has no such list also yields nothing, without the warning. The null
    // test must come first, as the second test dereferences the result.
    if (!json || !json->Get("CollectibleItemToAmount").IsArray())
        return {};
    CurrencyDataHolder holder;
    FromJson(*json, holder);
    return holder;
}

} // namespace Pelanor
