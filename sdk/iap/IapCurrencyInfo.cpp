#include "sdk/iap/IapCurrencyInfo.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

namespace Orvanta {
namespace {

OrderedMap<std::string, std::string> s_Signs{
    {"USD", "$"}, {"EUR", "€"},  {"GBP", "£"},  {"JPY", "¥"}, {"CNY", "¥"}, {"KRW", "₩"}, {"INR", "₹"},
    {"RUB", "₽"}, {"BRL", "R$"}, {"IDR", "Rp"}, {"TRY", "₺"}, {"CAD", "$"}, {"AUD", "$"}, {"TWD", "NT$"},
};

struct MoneyPattern {
    std::string_view languages, groupSeparator, decimalSeparator;
    bool signLast;
};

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

std::optional<FakePricePrettyInfo> FakePricePrettyInfo::Of(std::string_view currencyCode)
{
    static constexpr std::pair<std::string_view, int> Endings[] = {
        {"USD EUR ZAR NZD RON BGN SAR AED GBP AUD EGP QAR CAD TRY PLN", 99},
        {"SGD", 98},
        {"MYR BRL ILS PEN", 90},
        {"NGN NOK TWD KRW DKK RUB MXN VND SEK CHF INR IDR JPY CNY CZK CLP KZT COP TZS THB PKR PHP HUF HKD", 0},
    };
    for (const auto& [codes, ending] : Endings)
        if (Contains(Strings::Split(codes, ' '), currencyCode))
            return FakePricePrettyInfo{ending != 0, {ending}};
    return std::nullopt;
}

std::optional<IapCurrencyInfo> IapCurrencyInfoManager::GetCurrencyInfo(const std::string& currencyCode)
{
    Log::Info("[Orvanta.IAP.CurrencyInfoMgr.GetCurrenncyInfo] {}",
              currencyCode.empty() ? "currencyCode is null or empty" : "currencyCode: " + currencyCode);
    const std::string* sign = s_Signs.Find(currencyCode);
    return sign ? std::optional(IapCurrencyInfo{currencyCode, *sign}) : std::nullopt;
}

std::optional<IapCurrencyInfo>
IapCurrencyInfoManager::TryAddCurrencyInfoFromProductLocalPriceString(const std::string& currencyCode,
                                                                      const std::string& localizedPriceString)
{
    if (currencyCode.empty() || localizedPriceString.empty())
        return std::nullopt;
    std::string sign = Strings::Replace(localizedPriceString, "\u00A0", "");
    std::erase_if(sign, [](unsigned char c) { return std::isdigit(c) || std::isspace(c) || c == ',' || c == '.'; });
    return IapCurrencyInfo{currencyCode, s_Signs.emplace(currencyCode, sign).first->second};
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
    const bool decimals =
        FakePricePrettyInfo::Of(currencyInfo.CurrencyCode).value_or(FakePricePrettyInfo{true}).UseDecimals;
    std::string amount = std::to_string((localPrice.hundredths + (decimals ? 0 : 50)) / 100);
    for (int place = Count(amount) - 3; place > 0; place -= 3)
        amount.insert(place, pattern.groupSeparator);
    if (decimals)
        amount += fmt::format("{}{:02}", pattern.decimalSeparator, localPrice.hundredths % 100);
    return pattern.signLast ? amount + " " + currencyInfo.CurrencySign : currencyInfo.CurrencySign + amount;
}

} // namespace Orvanta
