#pragma once

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace Orvanta {

template<class T>
struct AnalyticsParam {
    std::string Key;
    T Value{};
};

using AnalyticsStringParam = AnalyticsParam<std::string>;
using AnalyticsLongParam = AnalyticsParam<int64_t>;
using AnalyticsDoubleParam = AnalyticsParam<double>;

/// An event's parameters of one type, in the order added.
template<class T>
class AnalyticsParamList {
public:
    int Count() const { return Engine::Count(_list); }
    const AnalyticsParam<T>& operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    /// A key's first value stays.
    void Add(const std::string& key, T value)
    {
        if (AddUnique(_keySet, key))
            _list.push_back({key, std::move(value)});
    }
    /// Appends them as they are, without minding the keys.
    void AddRange(const AnalyticsParamList& other) { _list.insert(_list.end(), other.begin(), other.end()); }

    static bool IsValidValue(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return !value.empty();
        else
            return true;
    }

    // Both leave out empty texts, and keep what the target already holds.
    void CopyTo(OrderedMap<std::string, std::string>& texts) const
    {
        for (const auto& [key, value] : _list) {
            if constexpr (!std::is_same_v<T, std::string>)
                texts.emplace(key, Engine::Localization::Number(value));
            else if (IsValidValue(value))
                texts.emplace(key, value);
        }
    }
    void CopyTo(Json& values) const
    {
        for (const auto& [key, value] : _list)
            if (IsValidValue(value) && !values.Contains(key))
                values.Set(key, value);
    }

private:
    std::vector<AnalyticsParam<T>> _list;
    std::vector<std::string> _keySet;
};

using AnalyticsStringParamList = AnalyticsParamList<std::string>;
using AnalyticsLongParamList = AnalyticsParamList<int64_t>;
using AnalyticsDoubleParamList = AnalyticsParamList<double>;

/// All the parameters of one event.
struct AnalyticsParamSet {
    template<class Target>
    Target CopiedTo() const
    {
        Target target;
        StringParamList.CopyTo(target);
        LongParamList.CopyTo(target);
        DoubleParamList.CopyTo(target);
        return target;
    }

    AnalyticsStringParamList StringParamList;
    AnalyticsLongParamList LongParamList;
    AnalyticsDoubleParamList DoubleParamList;
};

ENGINE_ENUM(EAdType, Banner = 0, Interstitial = 1, RewardedVideo = 2, AppOpen = 3, Native = 4);

/// One paid impression.
struct AdRevenuePaidInfo {
    std::string ToString() const;

    EAdType AdType = EAdType::Banner;
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    std::string Waterfall;
    std::string AdFormat;
    /// In US dollars.
    double Revenue = 0;
    std::string CountryCode;
};

/// One completed store purchase.
struct PaymentPurchaseInfo {
    float Price() const { return static_cast<float>(PriceAmountIncrease100Times) * 0.01f; }
    std::string ToString() const;

    std::string ProductCategory;
    std::string ProductName;
    std::string ProductId;
    std::string TokenId;
    std::string CurrencyCode;
    int PriceAmountIncrease100Times = 0;
    std::string PriceAmount;
    std::string DollerPrice;
    /// JSON with "Store", "TransactionID" and "Payload".
    std::string Receipt;
};

/// The part of a receipt that every store shares.
struct PaymentSimpleReceipt {
    /// A text that is not a receipt gives empty members.
    static PaymentSimpleReceipt Common(const std::string& receipt);

    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

} // namespace Orvanta
