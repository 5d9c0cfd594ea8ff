/*
 * Turns a locale code from the device into one of the SDK's language values.
 * `DeviceSystemLanguage` hands the device's language to `SystemLanguageOf`, which scans the whole
 * table and keeps the longest code that `Matches` accepts. The result depends on the length of the
 * codes and not on their order, so a new row can go anywhere in the table.
 */
#include "sdk/core/SystemLanguage.h"

#include "engine/platform/Device.h"

#include <array>
#include <utility>

namespace Orvanta {
namespace {

using enum SystemLanguage;

// Language codes as the system gives them; the Chinese scripts by region or script tag.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 56> Codes{{
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"iw", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"in", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sr", SerboCroatian},
    {"hr", SerboCroatian},
    {"bs", SerboCroatian},
    {"sh", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"hi", Hindi},
    {"zh-TW", ChineseTraditional},
    {"zh-HK", ChineseTraditional},
    {"zh-MO", ChineseTraditional},
    {"zh-Hant", ChineseTraditional},
    {"zh-CN", ChineseSimplified},
    {"zh-SG", ChineseSimplified},
    {"zh-Hans", ChineseSimplified},
    {"zh", ChineseSimplified},
    {"", Unknown},
}};

// Accepts the code itself or the code followed by a separator: "en" fits "en", "en-US" and
// "en_US", but not "eng". The size test must come before the indexing, and case matters.
bool Matches(std::string_view locale, std::string_view code)
{
    return locale == code || (locale.starts_with(code) && locale.size() > code.size() &&
                              (locale[code.size()] == '-' || locale[code.size()] == '_'));
}

} // namespace

// "zh-Hant-TW" fits both "zh-Hant" (7 characters) and "zh" (2), so it gives `ChineseTraditional`;
// "zh-XX" fits only "zh" and gives `ChineseSimplified`.
SystemLanguage SystemLanguageOf(std::string_view locale)
{
    // The longest code first, so that a Chinese region wins over the bare language.
    SystemLanguage found = Unknown;
    size_t length = 0;
    // Only a strictly longer match replaces the one found; with no match `Unknown` stays.
    for (const auto& [code, language] : Codes)
        if (!code.empty() && code.size() > length && Matches(locale, code))
            found = language, length = code.size();
    return found;
}

SystemLanguage DeviceSystemLanguage() { return SystemLanguageOf(Engine::Device::Language()); }

} // namespace Orvanta
