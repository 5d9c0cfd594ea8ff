#pragma once

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "sdk/Prelude.h"

namespace Orvanta {

// The parameters of the SDK's analytics events.
namespace Core::AnalyticsV3 {

template<class T>
struct AnalyticsParam {
    std::string Key;
    T Value{};
};

struct AnalyticsStringParam : AnalyticsParam<std::string> {};
struct AnalyticsLongParam : AnalyticsParam<int64_t> {};
struct AnalyticsDoubleParam : AnalyticsParam<double> {};

/// An event's parameters of one kind, in the order added.
template<class TParam, class TValue>
class AnalyticsParamList {
public:
    virtual ~AnalyticsParamList() = default;

    int Count() const { return Engine::Count(_list); }
    const TParam& operator[](int index) const { return _list.at(index); }

    /// A key's first value stays.
    void Add(const std::string& key, TValue value)
    {
        if (!AddUnique(_keySet, key))
            return;
        TParam param;
        param.Key = key;
        param.Value = std::move(value);
        _list.push_back(std::move(param));
    }
    /// Appends them as they are, without minding the keys.
    void AddRange(const AnalyticsParamList& other) { _list.insert(_list.end(), other.begin(), other.end()); }

    virtual bool IsValidValue(const TValue&) const { return true; }

    // Both leave out what `IsValidValue` refuses, and keep what the target already holds.
    void CopyTo(OrderedMap<std::string, std::string>& texts) const
    {
        for (const auto& [key, value] : _list) {
            if (!IsValidValue(value))
                continue;
            if constexpr (std::is_same_v<TValue, std::string>)
                texts.emplace(key, value);
            else
                // The process runs in the invariant culture: a number reads the same whatever the player's language.
                texts.emplace(key, Engine::Format::Number(value));
        }
    }
    void CopyTo(Json& values) const
    {
        for (const auto& [key, value] : _list)
            if (IsValidValue(value) && !values.Contains(key))
                values.Set(key, value);
    }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<TParam> _list;
    std::vector<std::string> _keySet;
};

class AnalyticsStringParamList final : public AnalyticsParamList<AnalyticsStringParam, std::string> {
public:
    /// An empty text says nothing to the services that take dictionaries.
    bool IsValidValue(const std::string& value) const override { return !value.empty(); }
};

class AnalyticsLongParamList final : public AnalyticsParamList<AnalyticsLongParam, int64_t> {};
class AnalyticsDoubleParamList final : public AnalyticsParamList<AnalyticsDoubleParam, double> {};

/// All the parameters of one event.
struct AnalyticsParamSet {
    AnalyticsStringParamList StringParamList;
    AnalyticsLongParamList LongParamList;
    AnalyticsDoubleParamList DoubleParamList;

    /// Copies of the given lists; a null one stays empty.
    static AnalyticsParamSet Of(const AnalyticsStringParamList* strings, const AnalyticsLongParamList* longs,
                                const AnalyticsDoubleParamList* doubles)
    {
        AnalyticsParamSet set;
        if (strings)
            set.StringParamList = *strings;
        if (longs)
            set.LongParamList = *longs;
        if (doubles)
            set.DoubleParamList = *doubles;
        return set;
    }

    template<class Target>
    Target CopiedTo() const
    {
        Target target;
        StringParamList.CopyTo(target);
        LongParamList.CopyTo(target);
        DoubleParamList.CopyTo(target);
        return target;
    }
};

} // namespace Core::AnalyticsV3

using namespace Core::AnalyticsV3;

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

namespace Core::AnalyticsV3 {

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

} // namespace Core::AnalyticsV3

/// The part of a receipt that every store shares.
struct PaymentSimpleReceipt {
    /// A text that is not a receipt gives empty members.
    static PaymentSimpleReceipt Common(const std::string& receipt);

    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

} // namespace Orvanta
