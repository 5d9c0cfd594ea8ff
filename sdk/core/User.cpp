#include "sdk/core/User.h"

#include "engine/core/Strings.h"
#include "sdk/core/FileSaveUtil.h"

namespace Orvanta {
namespace {

constexpr std::string_view BigCoinFile = "UserData_BigCoin";

/// The plain form of a decimal integer of any length; "0" for anything else.
std::string ParseBigInteger(std::string_view text)
{
    text = Strings::TrimView(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::string digits = Strings::TrimStart(text, "0");
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return "0";
    return negative ? "-" + digits : digits;
}

} // namespace

void User::Init(bool dataClear)
{
    // The first interstitial's cooldown counts from here.
    LastAdTime();
    if (dataClear || !_data)
        _data = UserData::LoadFromLocal();
    _bigCoin = ParseBigInteger(FileSaveUtil::Load(BigCoinFile, true, true));
}

void User::Save()
{
    if (!_dirty)
        return;
    const bool recordSaved = _data->SaveToLocal();
    const bool coinSaved = FileSaveUtil::Save(BigCoinFile, _bigCoin, true, true);
    // Stays marked after a failed write, so that the change is not lost until the next one.
    _dirty = !recordSaved || !coinSaved;
}

void User::SetNoAds(bool value)
{
    if (value == NoAds())
        return;
    Edit().no_ads = value;
    RefreshNoAds();
}

void User::SetIsOnOpenAppAds(bool value)
{
    if (value != IsOnOpenAppAds())
        Edit().isOnOpenAppAds = value;
}

DateTime& User::LastAdTime()
{
    static DateTime time = Clock::Now();
    return time;
}

const UserData& User::Data()
{
    if (!_data)
        Init(false);
    return *_data;
}

UserData& User::Edit()
{
    Data();
    _dirty = true;
    return *_data;
}

} // namespace Orvanta
