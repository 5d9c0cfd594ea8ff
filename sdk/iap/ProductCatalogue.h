#pragma once

#include "sdk/Prelude.h"

#include <span>

namespace Orvanta {

ENGINE_ENUM(EProductCategory, Unknown = 0, Consumable = 1, Nonconsumable = 2, Subscription = 3);
ENGINE_ENUM(ECurrencyCode, unknown = 0, usd = 1, idr = 2);
/// In a product id, each is written in lower case.
ENGINE_ENUM(EProductName, Unknown = 0, NoAds = 1, StarterPack = 2, Bundle1 = 3, Bundle2 = 4, Bundle3 = 5, Diapack1 = 6,
            Diapack2 = 7, Diapack3 = 8, Meatpack1 = 9, Meatpack2 = 10, Meatpack3 = 11, Pearlpack1 = 12, Pearlpack2 = 13,
            Pearlpack3 = 14, Gempack1 = 15, Gempack2 = 16, Gempack3 = 17, WelcomePack = 18, Fryingpan = 19,
            Weaponpack = 20, Plevelpass1 = 21, Plevelpass2 = 22, Area2pack = 23, Area3pack = 24, Area4pack = 25,
            Area5pack = 26, Area6pack = 27, Area7pack = 28, Area8pack = 29, Diapack2a = 30, Diapack3a = 31,
            Diapack4a = 32, Diapack5a = 33, Diapack6a = 34, Areapack9 = 35, Weaponpack2 = 36, Weaponpack3 = 37,
            Rollingoffer1 = 38, Rollingoffer2 = 39, Rollingoffer3 = 40, Areapack10 = 41, Ch2areapack1 = 42,
            Ch2areapack2 = 43, Weaponpack4 = 44, Weaponpack5 = 45, Ch2areapack3 = 46, Ch2areapack4 = 47,
            Ch2areapack5 = 48, Weaponpack6 = 49, Noads1 = 50, Skipkeys1 = 51, Skipkeys2 = 52, Skipkeys3 = 53);

/// One product, with its id in each currency that it is listed in.
struct PurchaseItem {
    struct CurrencyBaseMetaData {
        ECurrencyCode CurrencyEnum{};
        std::string Price;
        std::string ProductId;
        std::string TrackerToken;
    };

    /// For the store's currency, or else for dollars. Null, with an error, until that currency is known.
    const CurrencyBaseMetaData* GetMetaData() const;
    std::string ProductId() const;
    std::string TrackerToken() const;
    /// In dollars, or "-".
    std::string Price() const;

    EProductCategory CategoryEnum{};
    EProductName NameEnum{};
    OrderedMap<ECurrencyCode, CurrencyBaseMetaData> MetaData;
};

/// The products of one category, by name.
struct NameBaseItemSet {
    /// Replaces the item's entry for that currency, creating the item first if need be.
    PurchaseItem& AddItemMeta(EProductName name, ECurrencyCode currency, std::string price, std::string productId,
                              std::string trackerToken);

    EProductCategory CategoryEnum{};
    OrderedMap<EProductName, PurchaseItem> Items;
};

/// Each gives 0 for a token that it does not list.
struct ProductCategoryParser {
    static EProductCategory Parse(std::string_view token);
};
struct ProductNameParser {
    static EProductName Parse(std::string_view token);
};
/// In any case: "USD" is usd.
struct CurrencyCodeParser {
    static ECurrencyCode Parse(std::string_view token);
};

namespace RireroRid::IAP_v2 {

struct RawData {
    /// Such as "pelanor.con.usd.diapack1_1.99": prefix, category, currency, name and price.
    std::string_view ProductId;
    std::string_view TrackerToken;
};

/// A product whose id is taken as it is.
struct LegacyRawData : RawData {
    EProductCategory CategoryEnum{};
    EProductName NameEnum{};
    std::string_view Price;
};

/// What receives one category's ids, and their tokens in the same order.
struct RegistAction {
    void (*RegistToProduct)(std::vector<std::string>);
    void (*RegistToTracker)(std::vector<std::string>);
};

/// The products that the game sells. The game names one by category and name, never by id.
class DataBase {
public:
    static constexpr std::string_view PackageName = "com.kestra.pelanor";
    static constexpr std::string_view PackageNameShort = "pelanor";

    /// In table order.
    static std::span<const RawData> RawDataEnumerator();
    /// Runs by itself once the first scene is loaded, and tells the payment manager of every row that parses.
    static void CollectItems(std::span<const RawData> rows = RawDataEnumerator(),
                             std::span<const LegacyRawData> legacyRows = {});

    /// Null when not found.
    static const PurchaseItem* TryGetItem(EProductCategory category, EProductName name);
    /// Nothing when the category has no item set.
    static std::optional<std::vector<const PurchaseItem*>> GetAllItemEnumerator(EProductCategory category);
};

} // namespace RireroRid::IAP_v2

namespace IAP_v2 = RireroRid::IAP_v2;

} // namespace Orvanta
