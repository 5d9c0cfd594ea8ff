/*
 * Follows purchases from the request to the rewards and saved flags, and checks the table that
 * ties display names to store ids. Some tests tap through the simulated store; others raise
 * OnPurchaseSuccess or call the pack handlers directly to get past it. The table tests need only
 * the engine and use rows built in code or loaded from text. The two halves meet in IAPItem, which
 * finds its row by display name and answers a success event by the id it got there.
 */
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "services/store/Store.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Purchase = GameTest;

Ref<IAPItem> Diamonds() { return Assets::Load<IAPItem>("Diapack1 Item"); }
Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }

/// Stands for any once-only pack record: its rewards, its name and its purchased flag.
struct OncePack {
    // The struct has no base class, so the handlers accept it for its member names alone. The two
    // getters pay different amounts, 40 and 7, so the balance shows which one a handler used.
    RewardList GetValidRewards() const { return {std::make_shared<CurrencyRewardData>(Meat(), 40)}; }
    std::shared_ptr<IRewardData> GetWeaponReward() const { return std::make_shared<CurrencyRewardData>(Meat(), 7); }
    void SetPackAsPurchased() { ++purchasedMarks; }

    std::string DisplayName = "Test Pack";
    int purchasedMarks = 0;
};

TEST_F(Purchase, ACancelCallbackBelongsToItsOwnPurchase)
{
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        Lifetime owner;
        int firstCancelled = 0, secondCancelled = 0;
        // This purchase is accepted, so its cancel callback must never run, neither now nor when a
        // later purchase fails.
        PurchaseManager::Instance->InitiatePurchase(Diamonds(), {&owner, [&] { ++firstCancelled; }});
        player.Tap("Simulated Store/Accept");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);

        // No callback is passed this time. If the manager still held the first one, declining here
        // would run it and firstCancelled would become 1.
        PurchaseManager::Instance->InitiatePurchase(Diamonds());
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        EXPECT_EQ(firstCancelled, 0) << "a later failure is none of the paid purchase's business";

        PurchaseManager::Instance->InitiatePurchase(Diamonds(), {&owner, [&] { ++secondCancelled; }});
        player.Tap("Simulated Store/Decline");
        player.Tap("Alert/Okay");
        player.Advance(1);
        EXPECT_EQ(secondCancelled, 1);
        // Of the three purchases only the first was accepted, so a single payout makes up the
        // whole balance.
        EXPECT_EQ(CurrencyManager::Instance->DiamondCurrency->CurrencyInAccount(), 100);
    });
}

// Only the item whose row names the bought product pays out, and an item set up twice pays out once.
TEST_F(Purchase, AnItemAnswersOnlyItsOwnProductOnce)
{
    Start([](Player& player) {
        player.Advance(0.5);
        const Ref<IAPItem> item = Diamonds();
        // This item names a product that no row has, so it is set up like the other but has no id
        // to answer to.
        IAPItem stray;
        stray.IapId.m_DisplayName = "No Such Product";
        int paid = 0, strayPaid = 0;
        Lifetime owner;
        item->OnPurchased.Subscribe(&owner, [&] { ++paid; });
        stray.OnPurchased.Subscribe(&owner, [&] { ++strayPaid; });
        item->Initialize(*PurchaseManager::Instance);
        stray.Initialize(*PurchaseManager::Instance);
        // Counted after both items are set up, so the repeated Initialize must add no listener,
        // even for an item without an id.
        const int listeners = PurchaseManager::Instance->OnPurchaseSuccess.Count();
        stray.Initialize(*PurchaseManager::Instance);
        EXPECT_EQ(PurchaseManager::Instance->OnPurchaseSuccess.Count(), listeners) << "subscribed once";
        EXPECT_EQ(stray.IAPIdString(), std::nullopt);
        EXPECT_EQ(stray.IapId.GetProductName(), Orvanta::EProductName::Unknown);

        PurchaseManager::Instance->OnPurchaseSuccess.Raise(*item->IAPIdString());
        // Ids are compared with their case, unlike display names, so the same id in capitals is
        // another product and paid stays at 1.
        PurchaseManager::Instance->OnPurchaseSuccess.Raise(Strings::ToUpper(*item->IAPIdString()));
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(strayPaid, 0);
        player.Kill();
    });
}

// The store's dialog names what is bought, in the player's language, with the bare id below.
TEST_F(Purchase, TheStoreTitlesEveryProductOfTheCatalogue)
{
    Start([](Player& player) {
        player.AllowError("[Orvanta.");
        player.Advance(1);
        for (const IAPData& row : Assets::Load<IAPDataCollection>("Store Products")->IAPDatas) {
            // The store is called directly with the row's id, so every row is covered whether or
            // not an item uses it.
            Services::Store::InitiatePurchase(row.m_AndroidID);
            player.Advance(0.1);
            const std::vector<std::string> lines = Strings::Split(player.Reads("Simulated Store/Message"), '\n');
            // The size is asserted because the checks below index all three lines.
            ASSERT_EQ(lines.size(), 3u) << row.m_AndroidID;
            // A title equal to the common id would mean that no proper name was found for the
            // product.
            EXPECT_NE(lines[0], row.m_CommonID);
            // The second line must end with what follows the last underscore of the id:
            // "pelanor.con.usd.diapack1_1.99" gives "1.99". For an id without an underscore, npos
            // + 1 wraps to 0 and the whole id is expected.
            EXPECT_TRUE(lines[1].ends_with(row.m_AndroidID.substr(row.m_AndroidID.rfind('_') + 1))) << lines[1];
            EXPECT_NE(lines[2].find(row.m_CommonID), std::string::npos) << lines[2];
            // Each dialog is declined and given time to go, so the next row reads its own message.
            player.Tap("Simulated Store/Decline");
            player.Advance(0.5);
        }
    });
}

TEST_F(Purchase, PackHandlersGrantAsThePanelOpensAndMarkTheirPack)
{
    Start([](Player& player) {
        const int64_t meat = Meat()->CurrencyInAccount();
        OncePack area, welcome, weapon;
        PurchaseManager::OnSimplePackBought(area);
        player.Advance(0.5);
        player.Screenshot("purchase_pack_rewards");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        EXPECT_EQ(Meat()->CurrencyInAccount(), meat + 40);
        PurchaseManager::OnWelcomePackBought(welcome);
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        PurchaseManager::OnWeaponPackBought(weapon);
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        // The simple and the welcome pack pay 40 each and the weapon pack 7, which makes 87. The
        // weapon handler therefore grants GetWeaponReward and not the valid rewards as well.
        EXPECT_EQ(Meat()->CurrencyInAccount(), meat + 87);
        EXPECT_EQ(area.purchasedMarks + welcome.purchasedMarks + weapon.purchasedMarks, 3);
    });
}

TEST_F(Purchase, TheDeveloperResetForgetsPacksAndOffersButNotSeenPopups)
{
    // The keys are written out in full, so this test also pins their exact spelling, including the
    // missing space before "purchased". Changing one in the game would cut it off from existing
    // saves.
    Seed("Starter Packpurchased key", "1");
    Seed("Starter Pack Discount Unlocked At Time", "5");
    Seed("Area 2 Packpurchased key", "1");
    Seed("Area 2 Pack popup Showed", "1");
    Seed("Welcome Pack Offer Unlocked Key", "1");
    Seed("ad_removed", "1");
    Start([](Player& player) {
        PurchaseManager::Instance->ShopData()->ResetData();
        player.Advance(0.5);
        for (const char* key : {"Starter Packpurchased key", "Starter Pack Discount Unlocked At Time",
                                "Area 2 Packpurchased key", "Welcome Pack Offer Unlocked Key", "ad_removed"})
            EXPECT_FALSE(SaveSystem::HasKey(key)) << key;
        // The same pack has just lost its purchased flag, so the reset must choose by key and
        // cannot clear everything stored for a pack.
        EXPECT_TRUE(SaveSystem::GetBool("Area 2 Pack popup Showed"));
    });
}

} // namespace
} // namespace Pelanor

#include "engine/content/Content.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using StoreTable = EngineTest;

// The two store ids are passed separately, so an answer shows which column a lookup read.
IAPData Row(const std::string& name, const std::string& android, const std::string& apple,
            Orvanta::EProductName product)
{
    return {.m_DisplayName = name,
            .m_CommonID = name + " common",
            .m_AndroidID = android,
            .m_ProductCategory = Orvanta::EProductCategory::Consumable,
            .m_ProductName = product,
            .m_iOSid = apple};
}

// Display names match without case, except for the editor's index; two rows of one name give the first.
TEST_F(StoreTable, LooksUpTheFirstRowOfAName)
{
    using Orvanta::EProductName;
    using IDType = IAPDataCollection::IDType;
    IAPDataCollection table;
    // The placeholder heads the list even when the table is empty, which is why four rows give
    // five names at the end.
    EXPECT_EQ(table.GetDisplayNames(), std::vector<std::string>{"---Select IAP---"});
    // The first two names differ only in case but carry different ids, so each lookup reveals
    // which row it took. The last two share an Android id, which only Validate objects to.
    table.IAPDatas = {Row("Gems", "a.gems", "i.gems", EProductName::Gempack1),
                      Row("gems", "a.other", "i.other", EProductName::Gempack2),
                      Row("Meat", "a.meat", "i.meat", EProductName::Meatpack1),
                      Row("Crab", "a.meat", "i.crab", EProductName::Meatpack2)};
    EXPECT_EQ(table.GetIAPIDFromDisplayName("GEMS", IDType::PlatformSpecific), "a.gems");
    EXPECT_EQ(table.GetIAPIDFromDisplayName("gems", IDType::Google), "a.gems");
    EXPECT_EQ(table.GetIAPIDFromDisplayName("Meat", IDType::Apple), "i.meat");
    EXPECT_EQ(table.GetIAPIDFromDisplayName("Fish", IDType::PlatformSpecific), std::nullopt);
    EXPECT_EQ(table.GetProductNameFromDisplayName("gEmS"), EProductName::Gempack1);
    EXPECT_EQ(table.GetProductNameFromDisplayName("Fish"), EProductName::Unknown);
    EXPECT_EQ(table.GetProductCategoryFromDisplayName("Fish"), Orvanta::EProductCategory::Unknown);
    // This lookup minds the case: "MEAT" finds nothing, and "gems" finds index 1, where the
    // lookups above stop at index 0.
    EXPECT_EQ(table.GetIndexFromDisplayName("MEAT"), -1);
    EXPECT_EQ(table.GetIndexFromDisplayName("gems"), 1);
    // An id is searched for only in the column of the type given, so the Apple id is at index 2
    // for Apple and absent for Google.
    EXPECT_EQ(table.GetIndexFromIAPID("i.meat", IDType::Apple), 2);
    EXPECT_EQ(table.GetIndexFromIAPID("i.meat", IDType::Google), -1);
    EXPECT_EQ(table.GetProductIdFromProductName(EProductName::Meatpack1), "a.meat");
    // A product without a row gives an empty string, whereas an unknown display name gives
    // nullopt, so callers have to test the two differently.
    EXPECT_EQ(table.GetProductIdFromProductName(EProductName::NoAds), "");
    EXPECT_EQ(table.GetDisplayNames().size(), 5u);

    Problems problems;
    table.Validate(problems);
    ASSERT_FALSE(problems.errors.empty());
    // The message names the later row first: Crab at index 3 repeats the id of Meat at index 2.
    EXPECT_NE(problems.errors[0].find("Duplicate Android ID: a.meat, found in index: 3 and 2"), std::string::npos)
        << problems.errors[0];
}

TEST_F(StoreTable, RefusesRowsThatThePublishersCatalogueCannotSell)
{
    // The first two rows differ in their name and in the end of the id, 1.99 against 2.99, and
    // that ending is what gets the second refused.
    struct Case {
        const char* row;
        bool refused;
    } cases[] = {
        {"{m_DisplayName: A, m_ProductName: Diapack1, m_ProductCategory: Consumable, m_AndroidID: "
         "pelanor.con.usd.diapack1_1.99}",
         false},
        {"{m_DisplayName: B, m_ProductName: Diapack1, m_ProductCategory: Consumable, m_AndroidID: "
         "pelanor.con.usd.diapack1_2.99}",
         true},
        // Endless meat is bought once: listed as a consumable, the store would never find it.
        {"{m_DisplayName: C, m_ProductName: Meatpack3, m_ProductCategory: Consumable, m_AndroidID: "
         "pelanor.non.usd.meatpack3_29.99}",
         true},
    };
    for (int i = 0; const Case& c : cases) {
        // A name of its own keeps each row's table apart from those loaded before it.
        const std::string name = fmt::format("test/Table {}", i++);
        // Doubled braces are fmt's way to write a literal one. The row goes in as an argument, so
        // its own braces stay single.
        Content::AddFile(name + ".yaml", fmt::format("{{asset: IAPDataCollection, IAPDatas: [{}]}}", c.row));
        Problems problems;
        Assets::Load<IAPDataCollection>(name)->Validate(problems);
        EXPECT_EQ(!problems.errors.empty(), c.refused) << c.row;
    }
}

} // namespace
} // namespace Pelanor
