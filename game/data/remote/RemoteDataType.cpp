/*
 * Turns remote texts into typed settings. SetValueFromRemote finds a text, and SetRemoteValue
 * parses it and raises LoadedFromRemote, the flag by which GetValue prefers RemoteValue to the
 * default; ResetRemoteValue undoes both.
 */
#include "game/data/remote/RemoteDataType.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/statics/DataBase.h"

namespace Pelanor {
namespace {

template<class T>
std::optional<T> ParseRemote(std::string_view text)
{
    return Numbers::Parse<T>(text);
}

template<>
std::optional<bool> ParseRemote(std::string_view text)
{
    // A text that is no bool word may still be a whole number, of which only 0 means false: 5
    // gives true.
    if (const std::optional<bool> word = Numbers::Parse<bool>(text))
        return word;
    const std::optional<int> number = Numbers::Parse<int>(text);
    return number ? std::optional(*number != 0) : std::nullopt;
}

template<>
std::optional<float> ParseRemote(std::string_view text)
{
    // Commas count as digit grouping, not as a decimal point: 1,234.5 reads as 1234.5, and 1,5 as
    // 15.
    return Numbers::Parse<float>(Strings::Replace(text, ",", ""));
}

template<>
std::optional<std::string> ParseRemote(std::string_view text)
{
    return std::string(text);
}

std::optional<std::string> LookUp(const std::string& key)
{
    using namespace Orvanta::Statics;
    if (std::optional<std::string> fetched = DataBase::GetRemoteConfigValue(key)) {
        Log::Info("{}: found in RemoteConfig", key);
        return fetched;
    }
    // Reached only when nothing was fetched. An empty row value counts as not found, so the
    // default stays.
    const std::shared_ptr<RemoteConfig> row = DataBase::Get<RemoteConfig>(key);
    return row && !row->value.empty() ? std::optional(row->value) : std::nullopt;
}

} // namespace

void IRemoteData::DebugPrint() const { Log::Info("Key: {}, Value: {}", GetKey(), GetValueAsString()); }

template<class T>
void RemoteDataType<T>::SetValueFromRemote()
{
    if (RemoteConfigKey.empty())
        return;
    if (const std::optional<std::string> text = LookUp(Key)) {
        Log::Info("{}: {}", Key, *text);
        SetRemoteValue(*text);
    }
}

template<class T>
void RemoteDataType<T>::SetRemoteValue(std::string_view text)
{
    if (text.empty())
        return;
    LoadedFromRemote = true;
    RemoteValue = ParseRemote<T>(text).value_or(Value);
}

template<class T>
void RemoteDataType<T>::ResetRemoteValue()
{
    RemoteValue = {};
    LoadedFromRemote = false;
}

template<class T>
std::string RemoteDataType<T>::GetValueAsString() const
{
    return FormatArg(GetValue()).ToString();
}

// The template bodies live in this file, so another type needs a line here and in the header, or
// it will not link.
template class RemoteDataType<bool>;
template class RemoteDataType<int>;
template class RemoteDataType<float>;
template class RemoteDataType<std::string>;

} // namespace Pelanor
