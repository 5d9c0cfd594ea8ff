#pragma once

#include "game/Prelude.h"
#include "sdk/iap/ProductCatalogue.h"

#include <optional>

namespace Pelanor {

namespace Shops {
class PurchaseManager;
}
using Shops::PurchaseManager;

struct IAPData {
    std::string m_DisplayName, m_CommonID, m_AndroidID;
    Orvanta::EProductCategory m_ProductCategory{};
    Orvanta::EProductName m_ProductName{};
    std::string m_iOSid;

    const std::string& DisplayName() const { return m_DisplayName; }
    const std::string& CommonID() const { return m_CommonID; }
    const std::string& AndroidID() const { return m_AndroidID; }
    const std::string& IOSid() const { return m_iOSid; }
    Orvanta::EProductCategory ProductCategory() const { return m_ProductCategory; }
    Orvanta::EProductName ProductName() const { return m_ProductName; }
    /// This build sells on one store only.
    const std::string& GetPlatformSpecificID() const { return m_AndroidID; }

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
    /// Rows carry no labels of their own.
    void GenerateLabelForIAP(int /*index*/) const {}

    void Validate(Problems& problems) const override;

    std::vector<IAPData> IAPDatas;

private:
    const IAPData* Find(std::string_view displayName) const;
    int IndexOf(std::string_view value, std::string IAPData::* field) const;
};

/// Names a row of the purchase manager's collection.
struct IAPID {
    const std::string& DisplayName() const { return m_DisplayName; }
    const std::string& ToString() const { return m_DisplayName; }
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
    /// Null when the table has no row of this name.
    std::optional<std::string> IAPIdString() const { return IapId.GetPlatformId(); }
    void Validate(Problems& problems) const override;

    IAPID IapId;

private:
    bool _isInitialized = false;

public:
    Event<> OnPurchased;

    void OnPurchaseManagerCompletedPurchase(const std::string& productId);
};

} // namespace Pelanor
