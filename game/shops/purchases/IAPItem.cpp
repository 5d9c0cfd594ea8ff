/*
 * Translates product display names into store ids, product names and categories, and tells an item
 * when its product has been bought. IAPID holds just a display name and looks the rest up in the
 * collection of PurchaseManager::Instance on every call, so that singleton and its collection must
 * exist first. IAPItem subscribes to the manager's success event, compares the id it receives with
 * its own, and raises OnPurchased on a match. The Validate methods check the table and the
 * manager's item list for mistakes in the data.
 */
#include "game/shops/purchases/IAPItem.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "sdk/iap/ProductCatalogue.h"

namespace Pelanor {

using Orvanta::EProductCategory;
using Orvanta::EProductName;

REGISTER(IAPDataCollection, IAPDatas);

namespace {

// These are the words that stand as the second dot-separated part of an Android id, which Validate
// compares with the row's category.
std::string_view CategoryWord(EProductCategory category)
{
    switch (category) {
    case EProductCategory::Consumable: return "con";
    case EProductCategory::Nonconsumable: return "non";
    case EProductCategory::Subscription: return "sub";
    default: return "";
    }
}

} // namespace
REGISTER(IAPItem, IapId);

const IAPData* IAPDataCollection::Find(std::string_view displayName) const
{
    // Both sides are lowered, so "Gem Pack" finds "gem pack". The pointer returned goes into
    // IAPDatas and must not be kept across a change to that vector.
    const auto row = std::ranges::find(IAPDatas, Strings::ToLower(displayName),
                                       [](const IAPData& data) { return Strings::ToLower(data.m_DisplayName); });
    return row == IAPDatas.end() ? nullptr : &*row;
}

// The member pointer picks the column to search. Unlike Find, this compares exactly, so
// GetIndexFromDisplayName gives -1 for a name that differs in case although the lookups through
// Find would accept it.
int IAPDataCollection::IndexOf(std::string_view value, std::string IAPData::* field) const
{
    const auto row = std::ranges::find(IAPDatas, value, field);
    return row == IAPDatas.end() ? -1 : static_cast<int>(row - IAPDatas.begin());
}

std::optional<std::string> IAPDataCollection::GetIAPIDFromDisplayName(std::string_view displayName, IDType type) const
{
    // Apple alone selects the iOS id; PlatformSpecific and Google both give the Android one. An
    // empty optional means that no row has this name.
    if (const IAPData* row = Find(displayName))
        return type == IDType::Apple ? row->m_iOSid : row->m_AndroidID;
    return {};
}

EProductName IAPDataCollection::GetProductNameFromDisplayName(std::string_view displayName) const
{
    // Unknown stands for a missing row as well as for a row that holds that value, so callers
    // cannot tell the two apart here.
    const IAPData* row = Find(displayName);
    return row ? row->m_ProductName : EProductName::Unknown;
}

EProductCategory IAPDataCollection::GetProductCategoryFromDisplayName(std::string_view displayName) const
{
    const IAPData* row = Find(displayName);
    return row ? row->m_ProductCategory : EProductCategory::Unknown;
}

std::string IAPDataCollection::GetProductIdFromProductName(EProductName name) const
{
    // Matches on the enum and gives the Android id, or an empty string when no row has the name.
    const auto row = std::ranges::find(IAPDatas, name, &IAPData::m_ProductName);
    return row == IAPDatas.end() ? std::string() : row->m_AndroidID;
}

int IAPDataCollection::GetIndexFromIAPID(std::string_view id, IDType type) const
{
    return IndexOf(id, type == IDType::Apple ? &IAPData::m_iOSid : &IAPData::m_AndroidID);
}

int IAPDataCollection::GetIndexFromDisplayName(std::string_view displayName) const
{
    return IndexOf(displayName, &IAPData::m_DisplayName);
}

std::vector<std::string> IAPDataCollection::GetDisplayNames() const
{
    // The prompt takes position 0, so the name at position n belongs to row n - 1 of IAPDatas.
    std::vector<std::string> names{"---Select IAP---"};
    std::ranges::transform(IAPDatas, std::back_inserter(names), &IAPData::m_DisplayName);
    return names;
}

void IAPDataCollection::Validate(Problems& problems) const
{
    // One map serves every column, so an Android id in row 0 that reappears as the iOS id of row 3
    // is reported too. The first duplicate ends the validation, and the catalogue check below then
    // does not run.
    OrderedMap<std::string, int> seen;
    for (int i = 0; i < Count(IAPDatas); ++i) {
        const IAPData& row = IAPDatas[i];
        const std::pair<const char*, std::string> values[] = {{"Display Name", row.m_DisplayName},
                                                              {"Common ID", row.m_CommonID},
                                                              {"Android ID", row.m_AndroidID},
                                                              {"iOS ID", row.m_iOSid},
                                                              {"Product Name", EnumName(row.m_ProductName)}};
        for (const auto& [label, value] : values)
            if (seen.contains(value))
                return problems.Error("Duplicate {}: {}, found in index: {} and {}", label, value, i, seen[value]);
        // Values are recorded after the whole row has been checked, which lets a single row use
        // the same text in several columns, such as one id for both stores.
        for (const auto& [label, value] : values)
            seen[value] = i;
    }
    // A row that the publisher's catalogue does not list, or lists under another category, can never be bought.
    for (const IAPData& row : IAPDatas) {
        // Products are matched by Android id, and an id is split only once the catalogue is known
        // to list it. For an id such as "game.con.gems" the part at index 1 is "con", which agrees
        // with Consumable.
        const auto listed = std::ranges::find(Orvanta::IAP_v2::DataBase::RawDataEnumerator(), row.m_AndroidID,
                                              &Orvanta::IAP_v2::RawData::ProductId);
        if (listed == Orvanta::IAP_v2::DataBase::RawDataEnumerator().end())
            problems.Error("{}: the store's catalogue has no product {}", row.m_DisplayName, row.m_AndroidID);
        else if (Strings::Split(row.m_AndroidID, '.').at(1) != CategoryWord(row.m_ProductCategory))
            problems.Error("{}: {} is not of the category {}", row.m_DisplayName, row.m_AndroidID,
                           EnumName(row.m_ProductCategory));
    }
}

std::optional<std::string> IAPID::GetPlatformId() const
{
    return PurchaseManager::Instance->IAPDataCollection->GetIAPIDFromDisplayName(
        m_DisplayName, IAPDataCollection::IDType::PlatformSpecific);
}

EProductName IAPID::GetProductName() const
{
    return PurchaseManager::Instance->IAPDataCollection->GetProductNameFromDisplayName(m_DisplayName);
}

EProductCategory IAPID::GetProductCategory() const
{
    return PurchaseManager::Instance->IAPDataCollection->GetProductCategoryFromDisplayName(m_DisplayName);
}

void IAPItem::Initialize(PurchaseManager& manager)
{
    // The exchange tests and sets the flag in one step, so a repeated call leaves the existing
    // subscription as it is.
    if (std::exchange(_isInitialized, true))
        return;
    manager.OnPurchaseSuccess.Unsubscribe(this, &IAPItem::OnPurchaseManagerCompletedPurchase);
    manager.OnPurchaseSuccess.Subscribe(this, &IAPItem::OnPurchaseManagerCompletedPurchase);
}

void IAPItem::OnPurchaseManagerCompletedPurchase(const std::string& productId)
{
    // An item whose name has no row yields an empty optional, which equals no string, so it stays
    // silent even if the manager reports an empty id. Several items that share one product all
    // raise their event.
    if (IapId.GetPlatformId() == productId)
        OnPurchased.Raise();
}

void IAPItem::Validate(Problems& problems) const
{
    // Looks in the manager's asset, because OnSingletonEnabled initializes the items listed there
    // and an item left out would not be subscribed by it.
    const auto manager = Assets::TryLoad<PurchaseManager>("PurchaseManager");
    if (!manager || !manager->ContainsIAPItem(this))
        problems.Error("This is not added at Purchase Manager");
}

} // namespace Pelanor
