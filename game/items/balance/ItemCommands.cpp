/*
 * Registers two commands over the item catalogue: one prints it as JSON, the other compares perk
 * power with budget. Both start with LoadCatalogue, which loads the assets and may lay a JSON file
 * over the definitions in memory. If that fails, they return 1 before printing any result.
 */
#include "engine/core/Files.h"
#include "engine/platform/Commands.h"
#include "game/items/balance/ItemBalanceConfig.h"
#include "game/items/balance/ItemDataImportExportHelper.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/perks/RarityPerksManager.h"

namespace Pelanor {

namespace {

/// Loads the catalogue, with the JSON file of the first argument over it, if there is one.
bool LoadCatalogue(const Commands::Arguments& arguments)
{
    Assets::Load<ItemCollection>("Singletons/ItemCollection");
    // Must come before the import, which finds the kind of each perk's values through this manager
    // and would leave the values null without it.
    Assets::Load<RarityPerksManager>("Singletons/RarityPerksManager");
    if (arguments.empty())
        return true;
    // An unreadable file counts as empty text, so it ends in the same error as malformed JSON.
    const std::optional<Json> items = Json::Parse(Files::Read(arguments[0]).value_or(""));
    if (!items || !items->IsArray()) {
        Log::Error("{} holds no JSON array.", arguments[0]);
        return false;
    }
    ItemDataImportExportHelper::ImportAllItemDataFromJson(*items);
    return true;
}

int PrintItems(const Commands::Arguments& arguments)
{
    if (!LoadCatalogue(arguments))
        return 1;
    fmt::print("{}\n", ItemDataImportExportHelper::ExportAllItemsToJson().Dump(
                           ItemDataImportExportHelper::JsonSettings.Indent));
    return 0;
}

int PrintBalance(const Commands::Arguments& arguments)
{
    if (!LoadCatalogue(arguments))
        return 1;
    const Ref<ItemBalanceConfig> config = Assets::Load<ItemBalanceConfig>("Item Balance");
    // Perk types without an entry would otherwise add 0 to the power and make items look weaker.
    config->EnsureAllPerkTypesPresent();
    for (const Ref<ItemData>& item : ItemCollection::Instance->AllItems) {
        fmt::print("{:18}", item->Name());
        for (const Rarity rarity : EnumValues<Rarity>()) {
            const float power = config->GetCumulativePerkPower(item->m_RarityPerks, rarity);
            const float budget = config->GetBudget(item->m_ItemType, rarity);
            // The tolerance is a share of the budget: at 13 and 25 percent it is 3.25, so 16
            // passes and 17 gets the mark. At a budget of 0, any power other than 0 is marked.
            const bool isOff = std::abs(power - budget) > budget * config->BudgetTolerancePercent() / 100;
            fmt::print(" {:6.1f}/{:<2}{}", power, budget, isOff ? '!' : ' ');
        }
        fmt::print("  {}\n", config->GetIntendedNiche(item));
    }
    return 0;
}

} // namespace

CONTENT_COMMAND("items", "[FILE]: prints the catalogue as JSON, after importing that file over it", PrintItems);
CONTENT_COMMAND("item-balance", "[FILE]: prints each item's perk power against its budget, by rarity", PrintBalance);

} // namespace Pelanor
