/*
 * Base fixture for item tests: its constructor loads the singletons, and its static helpers create
 * assets from YAML, hand out items and reach the inventory and the meat currency.
 */
#pragma once

#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {

/// The singletons that items, chests and upgrades rest on, without any scene.
class ItemRulesTest : public EngineTest {
protected:
    ItemRulesTest()
    {
        // Must run before any helper, since Inventory() and Meat() dereference their Instance
        // without a check.
        for (const char* name :
             {"SaveSystemSingleton", "LocalizationManager", "CurrencyManager", "LevelManager", "PlayerLevelManager",
              "ItemCollection", "RarityPerksManager", "ItemInventory", "GameplayRecords", "GamePlayDataManager",
              "PityManager", "AllUpgradeStatDataHolder", "StatsManager"})
            Assets::Load<Asset>(std::string("Singletons/") + name);
    }

    template<class T>
    static Ref<T> Make(const std::string& name, std::string yaml)
    {
        // The text has to be registered under its path before Load can find it there.
        Content::AddFile("test/" + name + ".yaml", std::move(yaml));
        return Assets::Load<T>("test/" + name);
    }

    static OwnedItem Give(std::string_view name, int level = 1, Rarity rarity = Rarity::Common)
    {
        Inventory().AddItem(Assets::Load<ItemData>(name), level, rarity);
        // Relies on AddItem putting the new item at the end of the list.
        return Inventory().m_AvailableItems.back();
    }

    static ItemInventory& Inventory() { return *ItemInventory::Instance; }
    static Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }
};

} // namespace Pelanor
