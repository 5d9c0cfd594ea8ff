/*
 * Turns the table of product ids into items grouped by category and name, and hands the ids and
 * tracker tokens to PaymentManager. CollectItems sends each row through TryAddItemToSet, which
 * cuts the id apart, lets the three parsers read its parts and files the result in s_ItemSets. The
 * lookups read those sets and find nothing before that run. An item picks its id, token and price
 * by the currency that PurchaseHelper holds, so InitCurrencyCode has to come before those reads.
 */
#include "sdk/iap/ProductCatalogue.h"

#include "engine/core/Loop.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/iap/PurchaseHelper.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace {

using IAP_v2::DataBase;
using IAP_v2::RawData;

// The name part of an id must be an EProductName in lower case, or the row is logged and left out.
// Row order is also the order of the lists in PaymentManager and the order in which
// InitCurrencyCode asks the store.
constexpr RawData Table[] = {
    {"pelanor.non.usd.noads_3.99", "f28065"},
    {"pelanor.non.usd.starterpack_2.99", "086822"},
    {"pelanor.con.usd.bundle1_5.99", "1a26e2"},
    {"pelanor.con.usd.bundle2_19.99", "66535a"},
    {"pelanor.con.usd.bundle3_49.99", "2a5c12"},
    {"pelanor.con.usd.diapack1_1.99", "0d61d5"},
    {"pelanor.con.usd.diapack2_9.99", "143f09"},
    {"pelanor.con.usd.diapack3_29.99", "dc5274"},
    {"pelanor.con.usd.meatpack1_0.99", "914e2a"},
    {"pelanor.con.usd.meatpack2_9.99", "ab5be6"},
    {"pelanor.non.usd.meatpack3_29.99", "53a973"},
    {"pelanor.con.usd.pearlpack1_0.99", "150927"},
    {"pelanor.con.usd.pearlpack2_9.99", "d0da8e"},
    {"pelanor.non.usd.pearlpack3_29.99", "94cc59"},
    {"pelanor.con.usd.gempack1_0.99", "9e64ec"},
    {"pelanor.con.usd.gempack2_9.99", "0ebd49"},
    {"pelanor.non.usd.gempack3_29.99", "ffbeb4"},
    {"pelanor.non.usd.welcomepack_9.99", "97050e"},
    {"pelanor.non.usd.fryingpan_4.99", "be51c0"},
    {"pelanor.non.usd.weaponpack_4.99", "1a0c75"},
    {"pelanor.non.usd.plevelpass1_9.99", "ef1a07"},
    {"pelanor.non.usd.plevelpass2_9.99", "de3a93"},
    {"pelanor.non.usd.area2pack_2.99", "99353e"},
    {"pelanor.non.usd.area3pack_4.99", "e73972"},
    {"pelanor.non.usd.area4pack_9.99", "7e9a9d"},
    {"pelanor.non.usd.area5pack_9.99", "2cdc05"},
    {"pelanor.non.usd.area6pack_9.99", "b69aa6"},
    {"pelanor.non.usd.area7pack_9.99", "b32983"},
    {"pelanor.non.usd.area8pack_9.99", "2b236d"},
    {"pelanor.con.usd.diapack2a_4.99", "629114"},
    {"pelanor.con.usd.diapack3a_9.99", "71b2e5"},
    {"pelanor.con.usd.diapack4a_19.99", "994aed"},
    {"pelanor.con.usd.diapack5a_49.99", "7d5189"},
    {"pelanor.con.usd.diapack6a_99.99", "7f5096"},
    {"pelanor.non.usd.areapack9_9.99", "areapack9_9.99"},
    {"pelanor.non.usd.weaponpack2_4.99", "weaponpack2_4.99"},
    {"pelanor.non.usd.weaponpack3_4.99", "weaponpack3_4.99"},
    {"pelanor.con.usd.rollingoffer1_1.99", "rollingoffer1_1.99"},
    {"pelanor.con.usd.rollingoffer2_5.99", "rollingoffer2_5.99"},
    {"pelanor.con.usd.rollingoffer3_9.99", "rollingoffer3_9.99"},
    {"pelanor.non.usd.areapack10_9.99", "areapack10_9.99"},
    {"pelanor.non.usd.ch2areapack1_9.99", "ch2areapack1_9.99"},
    {"pelanor.non.usd.ch2areapack2_9.99", "ch2areapack2_9.99"},
    {"pelanor.non.usd.weaponpack4_4.99", "weaponpack4_4.99"},
    {"pelanor.non.usd.weaponpack5_4.99", "weaponpack5_4.99"},
    {"pelanor.non.usd.ch2areapack3_9.99", "ch2areapack3_9.99"},
    {"pelanor.non.usd.ch2areapack4_9.99", "ch2areapack4_9.99"},
    {"pelanor.non.usd.ch2areapack5_9.99", "ch2areapack5_9.99"},
    {"pelanor.non.usd.weaponpack6_4.99", "weaponpack6_4.99"},
    {"pelanor.non.usd.noads1_7.99", "noads1_7.99"},
    {"pelanor.con.usd.skipkeys1_1.99", "skipkeys1_1.99"},
    {"pelanor.con.usd.skipkeys2_9.99", "skipkeys2_9.99"},
    {"pelanor.con.usd.skipkeys3_29.99", "skipkeys3_29.99"},
};

// The price endings that CheckValidPrice accepts: "4.99" passes, "5.00" and "5" do not.
constexpr std::string_view ValidCents[] = {".33", ".66", ".99"};

LogClassPrinter s_Log("IAP_v2.DataBase", "#55ff88");
LogClassPrinter s_ItemLog("PurchaseItem", "#5588ff");
// Absent until collecting runs.
std::optional<OrderedMap<EProductCategory, NameBaseItemSet>> s_ItemSets;

// Both members of a pair take the same type of list, so ids and tokens swapped by mistake would
// still compile.
const OrderedMap<EProductCategory, IAP_v2::RegistAction> RegistActions = {
    {EProductCategory::Consumable, {PaymentManager::RegistConsumable, PaymentManager::RegistTrackerConsumable}},
    {EProductCategory::Nonconsumable,
     {PaymentManager::RegistNonConsumable, PaymentManager::RegistTrackerNonConsumable}},
    {EProductCategory::Subscription, {PaymentManager::RegistSubscription, PaymentManager::RegistTrackerSubscription}},
};

// Needs s_ItemSets to be filled in, which CollectItems does before its first row. A set created by
// this lookup starts as Unknown, so it is stamped here; AddItemMeta copies the stamp to the item,
// and CollectItems groups the ids by it.
NameBaseItemSet& ItemSetOf(EProductCategory category)
{
    NameBaseItemSet& set = (*s_ItemSets)[category];
    set.CategoryEnum = category;
    return set;
}

bool CheckValidPrice(std::string_view price)
{
    const size_t point = price.rfind('.');
    return point != price.npos && IndexOf(ValidCents, price.substr(point)) >= 0;
}

std::string WithoutPrefix(std::string_view id)
{
    // The long name has to be tried first: it ends with the short one, so removing "pelanor." from
    // an id that starts with "com.kestra.pelanor." would leave "com.kestra." in front. An id with
    // neither prefix gives an empty string, which the caller rejects.
    for (const std::string_view package : {DataBase::PackageName, DataBase::PackageNameShort})
        if (const std::string prefix = fmt::format("{}.", package); Strings::Contains(id, prefix))
            return Strings::Replace(id, prefix, "");
    return {};
}

// Nothing is stored until every check has passed, so a bad row leaves the sets as they were. For
// "pelanor.non.usd.noads_3.99", rest is "non.usd.noads_3.99", price is "3.99" and information is
// "non.usd.noads", whose parts become Nonconsumable, usd and NoAds. The price has to go before the
// split, as it holds a point itself.
const PurchaseItem* TryAddItemToSet(const RawData& row)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("TryAddItemToSet");
    const auto fail = [&log](const std::string& reason) -> const PurchaseItem* {
        log.Error(reason);
        return nullptr;
    };
    if (row.ProductId.empty())
        return fail("productId is null or empty");
    if (row.TrackerToken.empty())
        return fail("trackerToken is null or empty");
    const std::string rest = WithoutPrefix(row.ProductId);
    if (rest.empty())
        return fail("invalid product id.");
    const size_t underscore = rest.rfind('_');
    if (underscore == rest.npos)
        return fail("not found price infomation.");
    const std::string price = rest.substr(underscore + 1);
    if (price.empty() || !Numbers::Parse<double>(price) || !CheckValidPrice(price))
        return fail("failed to parse price. priceStr: " + price);

    const std::string information = Strings::Replace(rest, "_" + price, "");
    const std::vector<std::string> parts = Strings::Split(information, '.');
    if (parts.size() < 3)
        return fail("invlaid infomation. infomation: " + information);
    const EProductCategory category = ProductCategoryParser::Parse(parts[0]);
    if (category == EProductCategory::Unknown)
        return fail("invlaid product category. category: " + parts[0]);
    const ECurrencyCode currency = CurrencyCodeParser::Parse(parts[1]);
    if (currency == ECurrencyCode::unknown)
        return fail("not supported currency code. code: " + parts[1]);
    const EProductName name = ProductNameParser::Parse(parts[2]);
    if (name == EProductName::Unknown)
        return fail("invalid product name. name: " + parts[2]);

    const PurchaseItem& item = ItemSetOf(category).AddItemMeta(name, currency, price, std::string(row.ProductId),
                                                               std::string(row.TrackerToken));
    log.Log("result: true");
    return &item;
}

void CollectAtStart() { DataBase::CollectItems(); }

} // namespace

LOOP_SYSTEM(FirstSceneLoaded, CollectAtStart);

EProductCategory ProductCategoryParser::Parse(std::string_view token)
{
    // The order must match EProductCategory from 1 on: "con" at index 0 gives Consumable, "sub" at
    // 2 gives Subscription, and a token not found, at -1, gives 0, which is Unknown.
    static constexpr std::string_view Tokens[] = {"con", "non", "sub"};
    return static_cast<EProductCategory>(IndexOf(Tokens, token) + 1);
}

EProductName ProductNameParser::Parse(std::string_view token)
{
    // The enum's own names are the list, so a new EProductName value parses without a change here.
    // Only the enum's side is lowered: "noads" matches NoAds, but "NoAds" in an id would not.
    for (const EProductName name : EnumValues<EProductName>())
        if (name != EProductName::Unknown && Strings::ToLower(EnumName(name)) == token)
            return name;
    return EProductName::Unknown;
}

ECurrencyCode CurrencyCodeParser::Parse(std::string_view token)
{
    return ParseEnum<ECurrencyCode>(Strings::ToLower(token)).value_or(ECurrencyCode::unknown);
}

PurchaseItem& NameBaseItemSet::AddItemMeta(EProductName name, ECurrencyCode currency, std::string price,
                                           std::string productId, std::string trackerToken)
{
    // The lookup creates the item on first use. A second currency for the same name therefore
    // joins the same item, while a repeated category, name and currency overwrites the earlier
    // entry.
    PurchaseItem& item = Items[name];
    item.CategoryEnum = CategoryEnum;
    item.NameEnum = name;
    item.MetaData[currency] = {currency, std::move(price), std::move(productId), std::move(trackerToken)};
    return item;
}

const PurchaseItem::CurrencyBaseMetaData* PurchaseItem::GetMetaData() const
{
    const ECurrencyCode currency = PurchaseHelper::CurrencyCodeEnum();
    if (MetaData.empty()) {
        s_ItemLog.Error("GetMetaData", "No have any meta data.");
        return nullptr;
    }
    if (currency == ECurrencyCode::unknown) {
        s_ItemLog.Error("GetMetaData", "Please initialize to currency code first.");
        return nullptr;
    }
    // With the store in idr and an item listed only in usd, the second pass returns the usd entry.
    // If neither is listed, the map's first entry is used and an error is logged; the empty check
    // above is what makes begin() valid there.
    for (const ECurrencyCode wanted : {currency, ECurrencyCode::usd})
        if (const CurrencyBaseMetaData* found = MetaData.Find(wanted))
            return found;
    const auto& [used, first] = *MetaData.begin();
    s_ItemLog.Error("GetMetaData",
                    fmt::format("Not found metadata from {}. use {}", EnumName(currency), EnumName(used)));
    return &first;
}

std::string PurchaseItem::ProductId() const
{
    const CurrencyBaseMetaData* data = GetMetaData();
    return data ? data->ProductId : "";
}

std::string PurchaseItem::TrackerToken() const
{
    const CurrencyBaseMetaData* data = GetMetaData();
    return data ? data->TrackerToken : "";
}

std::string PurchaseItem::Price() const
{
    const CurrencyBaseMetaData* data = GetMetaData();
    return data ? data->Price : "-";
}

std::span<const RawData> DataBase::RawDataEnumerator() { return Table; }

void DataBase::CollectItems(std::span<const RawData> rows, std::span<const LegacyRawData> legacyRows)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("CollectItems");
    log.Begin();
    // An empty name would turn the prefix that WithoutPrefix looks for into a lone point, which
    // any dotted id contains.
    if (PackageName.empty()) {
        log.Error("PackageName 이 비어있습니다. PackageName 을 입력해야 IAP 가 정상적으로 동작합니다.");
        return;
    }
    // Gathered in full before registering, because each Regist function replaces its whole list.
    // Every row appends one id and one token together, which keeps a token at the same index as
    // its id.
    OrderedMap<EProductCategory, std::vector<std::string>> productIds;
    OrderedMap<EProductCategory, std::vector<std::string>> trackerTokens;
    // Destroys the sets of an earlier run, and with them the items that pointers from TryGetItem
    // or GetAllItemEnumerator lead to.
    s_ItemSets.emplace();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (const PurchaseItem* item = TryAddItemToSet(rows[i])) {
            const EProductCategory category = item->CategoryEnum;
            productIds[category].emplace_back(rows[i].ProductId);
            trackerTokens[category].emplace_back(rows[i].TrackerToken);
            log.Log(fmt::format("ADDED ITEM | [{}] {},  {}", i, rows[i].ProductId, rows[i].TrackerToken));
        } else {
            log.Log(fmt::format("failed to parse item. index: {}", i));
        }
    }
    // Legacy rows are neither parsed nor checked: category, name and price come from the row, and
    // the currency is taken to be usd.
    for (size_t i = 0; i < legacyRows.size(); ++i) {
        const LegacyRawData& row = legacyRows[i];
        ItemSetOf(row.CategoryEnum)
            .AddItemMeta(row.NameEnum, ECurrencyCode::usd, std::string(row.Price), std::string(row.ProductId),
                         std::string(row.TrackerToken));
        productIds[row.CategoryEnum].emplace_back(row.ProductId);
        trackerTokens[row.CategoryEnum].emplace_back(row.TrackerToken);
        log.Log(fmt::format("ADDED LEGACY ITEM | [{}] {},  {}", i, row.ProductId, row.TrackerToken));
    }
    for (const EProductCategory category : EnumValues<EProductCategory>()) {
        const IAP_v2::RegistAction* regist = RegistActions.Find(category);
        if (category == EProductCategory::Unknown || !regist)
            continue;
        // A category without rows gets no call, so PaymentManager keeps the list that it already
        // had.
        if (const auto* ids = productIds.Find(category); ids && !ids->empty())
            regist->RegistToProduct(*ids);
        if (const auto* tokens = trackerTokens.Find(category); tokens && !tokens->empty())
            regist->RegistToTracker(*tokens);
    }
    log.End();
}

const PurchaseItem* DataBase::TryGetItem(EProductCategory category, EProductName name)
{
    const NameBaseItemSet* set = s_ItemSets ? s_ItemSets->Find(category) : nullptr;
    return set ? set->Items.Find(name) : nullptr;
}

std::optional<std::vector<const PurchaseItem*>> DataBase::GetAllItemEnumerator(EProductCategory category)
{
    const NameBaseItemSet* set = s_ItemSets ? s_ItemSets->Find(category) : nullptr;
    if (!set)
        return std::nullopt;
    // The pointers lead into s_ItemSets and hold only until the next CollectItems. A set is
    // created just before its first item is added, so a returned list is not empty.
    std::vector<const PurchaseItem*> items;
    for (const auto& [name, item] : set->Items)
        items.push_back(&item);
    return items;
}

} // namespace Orvanta
