/*
 * Keeps currency signs by code and writes prices the way the device's language does. The table
 * starts from a fixed list and grows by signs cut out of the store's price texts; an entry, once
 * present, is not replaced. Amounts are worked out in whole hundredths: the language picks the
 * separators and the sign's side, and the currency decides whether decimals are shown.
 */
#include "sdk/iap/IapCurrencyInfo.h"
#include "sdk/iap/IapManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace Orvanta::Core {
namespace {

// The regions' currencies, in the order that the platform would list their cultures: the first of a code gives its
// sign.
constexpr std::pair<std::string_view, std::string_view> RegionCurrencies[] = {
    {"USD", "$"}, {"EUR", "€"},  {"GBP", "£"},  {"JPY", "¥"}, {"CNY", "¥"}, {"KRW", "₩"}, {"INR", "₹"},
    {"RUB", "₽"}, {"BRL", "R$"}, {"IDR", "Rp"}, {"TRY", "₺"}, {"CAD", "$"}, {"AUD", "$"}, {"TWD", "NT$"},
};

void Tag(std::string_view function, std::string_view message)
{
    Log::Info("[Orvanta.IAP.CurrencyInfoMgr.{}] {}", function, message);
}

struct MoneyPattern {
    std::string_view languages, groupSeparator, decimalSeparator;
    bool signLast;
};

// Compares the first two letters of the device language with each row, so a language starting with
// "de" groups with points and puts the sign last. A language in no row gets commas, a decimal
// point and a leading sign.
MoneyPattern DevicePattern()
{
    static constexpr MoneyPattern Patterns[] = {
        {"de es it", ".", ",", true}, {"fr ru", " ", ",", true}, {"pt tr id", ".", ",", false}};
    for (const MoneyPattern& pattern : Patterns)
        if (Contains(Strings::Split(pattern.languages, ' '), Device::Language().substr(0, 2)))
            return pattern;
    return {{}, ",", ".", false};
}

} // namespace

// An unlisted currency gives nullopt rather than a default because the callers differ:
// GetLocalizePriceStringWithCulture then shows decimals, CalcFakePrice then adds none.
std::optional<FakePricePrettyInfo> FakePricePrettyInfo::Of(std::string_view currencyCode)
{
    const FakePricePrettyInfo* info = IapManager::_fakePricePrettyInfoSet.Find(currencyCode);
    return info ? std::optional(*info) : std::nullopt;
}

IapCurrencyInfoManager& IapCurrencyInfoManager::Instance()
{
    if (!_instance) {
        // Lives until the process ends, like the table it holds.
        _instance = new IapCurrencyInfoManager();
        _instance->CollectCurrencyInfo(false);
        // Marks the table as filled, so that a later Init returns at once.
        _instance->IsInited = true;
    }
    return *_instance;
}

void IapCurrencyInfoManager::Init()
{
    if (IsInited)
        return;
    CollectCurrencyInfo(false);
    IsInited = true;
}

void IapCurrencyInfoManager::CollectCurrencyInfo(bool printLog)
{
    // With logging on and a filled table this is only a listing; nothing is added.
    if (!_currencyInfoSet.empty() && printLog) {
        for (const auto& [code, info] : _currencyInfoSet)
            Tag("CollectCurrencyInfo", info.ToString());
        return;
    }
    for (const auto& [code, sign] : RegionCurrencies) {
        // Keeps the first row of a repeated code, and leaves learnt signs alone when this runs
        // again.
        if (_currencyInfoSet.Find(code))
            continue;
        const IapCurrencyInfo& info = _currencyInfoSet[code] = {std::string(code), std::string(sign)};
        if (printLog)
            Tag("CollectCurrencyInfo", info.ToString());
    }
}

std::optional<IapCurrencyInfo> IapCurrencyInfoManager::GetCurrencyInfo(const std::string& currencyCode) const
{
    if (currencyCode.empty()) {
        Tag("GetCurrenncyInfo", "currencyCode is null or empty");
        return std::nullopt;
    }
    Tag("GetCurrenncyInfo", "currencyCode: " + currencyCode);
    const IapCurrencyInfo* info = _currencyInfoSet.Find(currencyCode);
    return info ? std::optional(*info) : std::nullopt;
}

std::optional<IapCurrencyInfo>
IapCurrencyInfoManager::TryAddCurrencyInfoFromProductLocalPriceString(const std::string& currencyCode,
                                                                      const std::string& localizedPriceString)
{
    if (currencyCode.empty() || localizedPriceString.empty()) {
        Tag("TryAddCurrencyInfoFromProductLocalPriceString", "STOP | currencyCode or localizedPriceString is empty");
        return std::nullopt;
    }
    if (const IapCurrencyInfo* known = _currencyInfoSet.Find(currencyCode))
        return *known;
    // The no-break space goes first and as a whole: it takes two bytes in UTF-8, and the filter
    // below looks at single bytes. What that filter leaves is the sign, so "€1,234.50" becomes
    // "€".
    std::string sign = Strings::Replace(localizedPriceString, "\u00A0", "");
    std::erase_if(sign, [](unsigned char c) { return std::isdigit(c) || std::isspace(c) || c == ',' || c == '.'; });
    const IapCurrencyInfo& info = _currencyInfoSet[currencyCode] = {currencyCode, Strings::Trim(sign)};
    Tag("TryAddCurrencyInfoFromProductLocalPriceString", "ADDED | " + info.ToString());
    return info;
}

std::string IapCurrencyInfoManager::GetPlainPriceStringWithCulture(Services::Store::Price localPrice)
{
    return Strings::Replace(localPrice.ToString(), ".", DevicePattern().decimalSeparator);
}

std::string IapCurrencyInfoManager::GetLocalizePriceStringWithCulture(const IapCurrencyInfo& currencyInfo,
                                                                      Services::Store::Price localPrice)
{
    if (localPrice.hundredths <= 0) {
        Log::Info("[Orvanta.IAP.CurrencyInfoMgr.GetLocalizePriceStringWithCulture] STOP | currencyInfo is null or "
                  "localPrice is less than or equal to 0");
        return {};
    }
    const MoneyPattern pattern = DevicePattern();
    // A currency outside the table is shown with decimals.
    const bool decimals =
        FakePricePrettyInfo::Of(currencyInfo.CurrencyCode).value_or(FakePricePrettyInfo{true}).UseDecimals;
    // Without decimals the amount is rounded half up to whole units: 1250 hundredths give 13, 1249
    // give 12. With decimals the division may cut, as the remainder is written below.
    std::string amount = std::to_string((localPrice.hundredths + (decimals ? 0 : 50)) / 100);
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // split at 4, then at 1. Stopping above 0 keeps a separator from leading "123".
    for (int place = Count(amount) - 3; place > 0; place -= 3)
        amount.insert(place, pattern.groupSeparator);
    // Two digits are forced, so that 5 hundredths read as 05 and not as 5.
    if (decimals)
        amount += fmt::format("{}{:02}", pattern.decimalSeparator, localPrice.hundredths % 100);
    return pattern.signLast ? amount + " " + currencyInfo.CurrencySign : currencyInfo.CurrencySign + amount;
}

} // namespace Orvanta::Core
