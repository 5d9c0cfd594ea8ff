/*
 * Works out reward factors from two sources: a remote JSON table by chapter and area, and content
 * rows by player level. The remote text is parsed into plain records first and then copied into a
 * map, which is rebuilt on each remote update; a text that fails to parse leaves the map empty and
 * the default factor in force. The level rows are searched at each call and keep no state between
 * calls.
 */
#include "game/data/currencies/CurrencyMultipliers.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/data/currencies/Currency.h"
#include "game/data/remote/RemoteConfigManager.h"

namespace Pelanor {
namespace {

/// A member that is there must be a number, or a text that reads as one; any other throws.
float NumberOr(const Json& object, std::string_view key, float fallback)
{
    const Json* member = object.Find(key);
    if (!member)
        return fallback;
    if (member->IsNumber())
        return member->AsFloat();
    // Accepts quoted numbers, so "1.5" in quotes reads the same as a bare 1.5.
    if (const std::optional<float> quoted = Numbers::Parse<float>(member->AsString()))
        return *quoted;
    throw std::invalid_argument(fmt::format("'{}' is not a number", key));
}

/// Chapter and area numbers must be whole numbers.
int IntegerOr(const Json& object, std::string_view key, int fallback)
{
    // Reading through float lets 3.0 pass as 3, while 2.5 differs from its truncated 2 and throws.
    // Whole numbers above 16777216 may be rounded on the way.
    const float value = NumberOr(object, key, static_cast<float>(fallback));
    if (value != std::trunc(value))
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", key));
    return Numbers::ToInt(value);
}

// Filled and unpacked by position below, so the order of the fields must match both places.
struct AreaCurrencyMultiplierData {
    int Chapter = 1;
    int AreaNo = 0;
    float Multiplier = 1;
};

struct AreaBasedCurrencyMultiplierConfigData {
    float DefaultMultiplier = 1;
    std::vector<AreaCurrencyMultiplierData> AreaMultipliers;
};

/// Nothing when the text is the literal null; throws when it is not JSON or not shaped like the records.
std::optional<const AreaBasedCurrencyMultiplierConfigData> ReadMultipliers(const std::string& text)
{
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json)
        throw std::invalid_argument(error);
    if (json->IsNull())
        return std::nullopt;
    if (!json->IsObject())
        throw std::invalid_argument("the text is not an object");

    AreaBasedCurrencyMultiplierConfigData data{NumberOr(*json, "default", 1), {}};
    const Json& areas = json->Get("areaMultipliers");
    if (!areas.IsNull() && !areas.IsArray())
        throw std::invalid_argument("'areaMultipliers' is not an array");
    for (const Json& area : areas.Items()) {
        // A null element is passed over, but any other element that is not an object throws and so
        // discards the whole table.
        if (area.IsNull())
            continue;
        if (!area.IsObject())
            throw std::invalid_argument("an element of 'areaMultipliers' is not an object");
        data.AreaMultipliers.push_back(
            {IntegerOr(area, "chapter", 1), IntegerOr(area, "areaNo", 0), NumberOr(area, "multiplier", 1)});
    }
    return data;
}

} // namespace

REGISTER(CurrencyRewardMultiplyDataList, Data);

void AreaBasedCurrencyMultiplierConfig::Initialize()
{
    // Dropping the old subscription first keeps a repeated Initialize from applying each update
    // twice.
    RemoteConfigManager::OnRemoteConfigUpdated.UnsubscribeAll(this);
    RemoteConfigManager::OnRemoteConfigUpdated.Subscribe(this,
                                                         &AreaBasedCurrencyMultiplierConfig::OnRemoteConfigUpdated);
    ApplyRemoteConfig();
}

void AreaBasedCurrencyMultiplierConfig::ApplyRemoteConfig(const Callback<const std::string&>& logWarning)
{
    // Resetting before the early returns means that a blank or null text clears the factors of the
    // previous one instead of leaving them in force.
    _defaultMultiplier = DefaultMultiplier;
    _multipliersByArea.clear();
    if (!m_RemoteConfig || Strings::IsBlank(m_RemoteConfig->GetValue()))
        return;

    try {
        const auto data = ReadMultipliers(m_RemoteConfig->GetValue());
        if (!data)
            return;
        _defaultMultiplier = data->DefaultMultiplier;
        // A false second means that the key was already there and its value has just been
        // replaced: rows of 1.5 and then 2 for the same area leave 2 and log a warning.
        for (const auto& [chapter, area, multiplier] : data->AreaMultipliers)
            if (!_multipliersByArea.insert_or_assign({chapter, area}, multiplier).second)
                logWarning(fmt::format(
                    "Duplicate currency multiplier config for chapter {} area {}. The last value will be used.",
                    chapter, area));
    } catch (const std::invalid_argument& error) {
        _defaultMultiplier = DefaultMultiplier;
        _multipliersByArea.clear();
        logWarning(fmt::format("Failed to parse area-based currency multiplier config JSON. Falling back to "
                               "multiplier 1. Payload: {}\n{}",
                               m_RemoteConfig->GetValue(), error.what()));
    }
}

float AreaBasedCurrencyMultiplierConfig::GetMultiplierForArea(int chapterNumber, int areaNumber) const
{
    // An area without a row gets the text's own default, or 1 when there is none.
    return _multipliersByArea.ValueOr({chapterNumber, areaNumber}, _defaultMultiplier);
}

int64_t CurrencyRewardMultiplyData::GetAmount(int xpLevel, float multiplier, int64_t minAmount) const
{
    // Finds the highest listed level not above xpLevel, whatever the order of the entries. With
    // factors 1, 2 and 3 at levels 1, 5 and 10, level 7 gets 2. Below the lowest listed level the
    // factor stays 1.
    int closestLevel = -1;
    double factor = 1;
    for (const auto& [level, value] : m_MultiplierOnXPLevel) {
        if (level > closestLevel && level <= xpLevel) {
            closestLevel = level;
            factor = value;
        }
    }
    // minAmount is a floor, not an addend: a factor of 2 and a multiplier of 1.5 give 3, which a
    // minimum of 5 raises to 5.
    return std::max(minAmount, Numbers::ToLong(factor * multiplier));
}

int64_t CurrencyRewardMultiplyDataList::GetAmount(Ref<Currency> currency, int xpLevel, float multiplier,
                                                  int64_t minAmount) const
{
    // The first row for the currency decides; later rows for it are not reached.
    for (const CurrencyRewardMultiplyData& row : Data)
        if (row.Currency == currency)
            return row.GetAmount(xpLevel, multiplier, minAmount);
    return minAmount;
}

} // namespace Pelanor
