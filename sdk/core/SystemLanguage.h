#pragma once

#include "engine/core/Enum.h"

#include <string_view>

namespace Orvanta {

/// The values are stored in the preferences.
ENGINE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese = 22, Korean = 23, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Hindi, Unknown = 43);

/// The language of a locale code such as "fi-FI" or "zh-Hant-TW"; `Unknown` for one it does not know.
SystemLanguage SystemLanguageOf(std::string_view locale);
/// The language the device is set to, whatever the SDK's own setting.
SystemLanguage DeviceSystemLanguage();

} // namespace Orvanta
