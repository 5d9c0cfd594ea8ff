#pragma once

#include "game/Prelude.h"
#include "sdk/iap/ProductCatalogue.h"

#include <optional>

namespace Pelanor {

class PurchaseManager;

struct IAPData {
    std::string m_DisplayName, m_CommonID, m_AndroidID, m_iOSid;
    Orvanta::EProductCategory m_ProductCategory{};
    Orvanta::EProductName m_ProductName{};

    FIELDS(m_DisplayName, m_CommonID, m_AndroidID, m_ProductCategory, m_ProductName, m_iOSid)
};

/// Turns the designers' names for products into the store's. The first match wins.
class IAPDataCollection : public Asset {
    ENGINE_TYPE(IAPDataCollection, Asset)

public:
    enum class IDType { PlatformSpecific = 0, Google = 1, Apple = 2 };

    // These three ignore case.
    std::optional<std::string> GetIAPIDFromDisplayName(std::string_view displayName, IDType type) const;
    Orvanta::EProductName GetProductNameFromDisplayName(std::string_view displayName) const;
    Orvanta::EProductCategory GetProductCategoryFromDisplayName(std::string_view displayName) const;

    std::string GetProductIdFromProductName(Orvanta::EProductName name) const;
    /// -1 for none.
    int GetIndexFromIAPID(std::string_view id, IDType type) const;
    int GetIndexFromDisplayName(std::string_view displayName) const;
    std::vector<std::string> GetDisplayNames() const;

    void Validate(Problems& problems) const override;

    std::vector<IAPData> IAPDatas;

private:
    const IAPData* Find(std::string_view displayName) const;
    int IndexOf(std::string_view value, std::string IAPData::* field) const;
};

/// Names a row of the purchase manager's collection.
struct IAPID {
    std::optional<std::string> GetPlatformId() const;
    Orvanta::EProductName GetProductName() const;
    Orvanta::EProductCategory GetProductCategory() const;

    std::string m_DisplayName;

    FIELDS(m_DisplayName)
};

/// What a pack sells through: it hands this to the purchase manager, and listens to `OnPurchased`.
class IAPItem : public Asset {
    ENGINE_TYPE(IAPItem, Asset)

public:
    void Initialize(PurchaseManager& manager);
    void PurchaseSuccess() { OnPurchased.Raise(); }
    void Validate(Problems& problems) const override;

    IAPID IapId;
    Event<> OnPurchased;

private:
    bool _isInitialized = false;
};

} // namespace Pelanor
