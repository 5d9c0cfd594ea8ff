#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

#include <span>

namespace Engine {

/// A language that the game can be shown in, from text/locales.data.yaml.
struct Locale {
    std::string Code;
    /// In English.
    std::string Name;
    std::string NativeName;
};

/// The selected language and its texts. The key `shop/buy` is the entry `buy` of the files `shop.<code>.text.yaml`.
namespace Localization {

// Locales live as long as the process, so pointers to them can be kept and compared.

std::span<const Locale> Locales();
/// By exact code; null when there is none.
const Locale* FindLocale(std::string_view code);
/// Its place in `Locales`, or -1.
int IndexOf(std::string_view code);
/// The closest match for the device's language; null when there is none.
const Locale* SystemLocale();

/// The first use asks the start-up selectors by rising order, and takes the first locale when none answers.
const Locale& Selected();
/// Raises `OnLocaleChanged` if it is another one. Labels that show a key follow by themselves.
void Select(const Locale& locale);
Event<const Locale&>& OnLocaleChanged();

/// Gives null to pass the question on.
using StartupSelector = const Locale* (*)(std::span<const Locale> available);
/// `ENGINE_AT_STARTUP(Localization::AddStartupSelector(0, MySelector));`
bool AddStartupSelector(int order, StartupSelector selector);

/// The CLDR plural categories. A table entry may be a map of these (`other` is needed), and `Get` picks the form by
/// the first whole-number argument: `slots: {one: "{0} slot", other: "{0} slots"}`. Read with no argument, an entry
/// is a name that takes forms by the count beside it (`pearl: {one: Pearl, other: Pearls}`), and gives its `one` form.
enum class Plural { Zero, One, Two, Few, Many, Other };
/// The category of a count in a language, by its code ("ar", "pt-BR"); languages without rules of their own take
/// `other` for every count but 1.
Plural PluralOf(std::string_view code, int64_t count);
/// Its name in the tables: "zero" ... "other".
std::string_view NameOf(Plural plural);

/// A number for the player to read: `Format::Number`, with the decimal comma (and the point between thousands) where
/// the selected language writes numbers so, as German does. The device's culture refines it when it is of that
/// language. Arabic keeps the Latin digits and the point, as Arabic written with Latin digits does; the text layout
/// keeps a number's signs on their own side in a right-to-left line.
std::string Number(const FormatArg& value, std::string_view format = {});
/// `Format::Number` as the device's own culture writes it, whatever language is selected: for logs.
std::string DeviceNumber(const FormatArg& value, std::string_view format = {});
/// Whether that culture ("de-DE", "pt-BR") writes a decimal comma.
bool UsesDecimalComma(std::string_view culture);

/// Whether English has that key.
bool Has(std::string_view key);
/// The text in the selected language, else in English, with `{0}`... filled in. An unknown key logs an error and gives
/// the key.
std::string Get(std::string_view key, const std::vector<FormatArg>& arguments = {});

// Case mapping by the selected language's rules.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Capitalises each word.
std::string ToTitle(std::string_view text);

} // namespace Localization
} // namespace Engine
