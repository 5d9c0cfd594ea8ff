/*
 * Looks up texts by key in the selected language, with English behind it, and handles what depends
 * on language: plural forms, number separators and letter case. A key such as "shop/title" names
 * its table first; `Find` reads that table for one locale when first asked and keeps it. The
 * selected locale is settled at the first call of `Selected`, by the startup selectors, and later
 * changed through `Select`, which tells the listeners. The content check and the command read
 * tables through the same `ReadTable`.
 */
#include "engine/text/Localization.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Commands.h"
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Engine::Localization {
namespace {

constexpr std::string_view English = "en";
constexpr std::string_view Ending = ".text.yaml";

using Table = std::map<std::string, Node, std::less<>>;

/// What a path such as "shops/shop.de.text.yaml" says.
struct TableFile {
    // The path must end in `Ending`. The example becomes "shops/shop.de", then "shop.de", then
    // table "shop" and code "de". Without a folder `rfind` gives `npos`, and adding 1 wraps to 0,
    // so nothing is cut; without a dot the code is empty.
    explicit TableFile(std::string_view path)
    {
        path.remove_suffix(Ending.size());
        path.remove_prefix(path.rfind('/') + 1);
        const size_t dot = path.rfind('.');
        table = path.substr(0, dot);
        code = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    }
    std::string table, code;
};

// Null until `Selected` is first called; `Select` points it into `Locales()`, which doesn't change
// once built.
const Locale* s_Selected = nullptr;

// A static inside a function, so it exists even when `AddStartupSelector` is called during static
// initialisation. Selectors of equal order keep the order in which they were added.
std::multimap<int, StartupSelector>& Selectors()
{
    static std::multimap<int, StartupSelector> selectors;
    return selectors;
}

// In the order of the `Plural` values, as `NameOf` uses them as indices.
constexpr std::array<std::string_view, 6> PluralNames{"zero", "one", "two", "few", "many", "other"};

/// A map of plural forms rather than of further keys.
bool IsPluralMap(const Node& value)
{
    return value.IsMap() && !value.Entries().empty() && std::ranges::all_of(value.Entries(), [](const auto& entry) {
               return std::ranges::find(PluralNames, entry.first) != PluralNames.end();
           });
}

// Flattens nested maps into full keys: `title` inside `sign` in table "shop" becomes
// "shop/sign/title". A map of plural forms is stored whole under one key, for `TextOf` to choose
// from. Of two equal keys the first stays. `problems` may be null, and then nothing is reported.
void AddEntries(Table& table, const std::string& prefix, const Node& map, Problems* problems)
{
    for (const auto& [name, value] : map.Entries()) {
        const std::string key = prefix + "/" + name;
        if (IsPluralMap(value) && !value.Has("other") && problems)
            problems->Error("{}: '{}' has plural forms but no 'other'", value.Where(), key);
        if (value.IsMap() && !IsPluralMap(value))
            AddEntries(table, key, value, problems);
        else if (value.IsList() && problems)
            problems->Error("{}: '{}' is a list; put the text in quotes", value.Where(), key);
        else if (!table.emplace(key, value).second && problems)
            problems->Error("{}: '{}' is also at {}", value.Where(), key, table[key].Where());
    }
}

Table ReadTable(std::string_view name, std::string_view code, Problems* problems = nullptr)
{
    Table table;
    for (const std::string& path : Content::List(fmt::format("{}.{}{}", name, code, Ending))) {
        const TableFile file(path);
        // Listing goes by the end of the path, so "workshop.de.text.yaml" turns up for "shop" too.
        // Files of the same table in different folders are merged.
        if (file.table == name)
            AddEntries(table, file.table, Node::Parse(Content::ReadText(path).value_or(""), path), problems);
    }
    return table;
}

// Null when the key isn't there. The pointer stays good, since a table is never changed after it
// is read and map nodes don't move. A table without files is remembered as empty.
const Node* Find(std::string_view key, std::string_view code)
{
    static std::map<std::string, Table> tables;
    const std::string_view name = key.substr(0, key.find('/'));
    const auto [table, isNew] = tables.try_emplace(fmt::format("{}.{}", name, code));
    if (isNew)
        table->second = ReadTable(name, code);
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

/// The text of an entry, or of its plural form for the first whole-number argument (`other` when there is none). Read
/// with no argument at all, it is a name, as a currency's, that has forms for the counts it stands beside: the name
/// alone is its `one` form.
const std::string& TextOf(const Node& entry, std::string_view code, const std::vector<FormatArg>& arguments)
{
    if (!entry.IsMap())
        return entry.Text();
    const auto count =
        std::ranges::find_if(arguments, [](const FormatArg& argument) { return argument.Integer().has_value(); });
    // With a count of 22, Russian asks for "few" and English for "other". A form that the entry
    // lacks falls back to "other".
    const std::string_view form = arguments.empty()          ? "one"
                                  : count == arguments.end() ? "other"
                                                             : NameOf(PluralOf(code, *count->Integer()));
    return entry.Has(form) ? entry[form].Text() : entry["other"].Text();
}

/// The argument numbers that a text, or any of its plural forms, uses. A form may leave the count out ("one slot").
std::set<char> ArgumentsOf(const Node& entry)
{
    std::set<char> digits;
    for (const std::string_view form : PluralNames) {
        const std::string& text = entry.IsMap() ? entry[form].Text() : entry.Text();
        // Only the digit right after a brace counts, so "{0:0.0} of {1}" uses 0 and 1.
        for (size_t i = 1; i < text.size(); ++i)
            if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9')
                digits.insert(text[i]);
        // A plain text has no forms, so one round is enough.
        if (!entry.IsMap())
            break;
    }
    return digits;
}

void CheckTables(Problems& problems)
{
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& path : Content::List(Ending)) {
        const TableFile file(path);
        if (!FindLocale(file.code))
            problems.Error("{}: '{}' is not the code of a locale", path, file.code);
        // `ReadTable` takes in all files of a table and locale at once; a second round for another
        // of those files would report the same problems again. The locale code is checked earlier,
        // so that each file with a bad one is named.
        if (!seen.emplace(file.table, file.code).second)
            continue;
        for (const auto& [key, text] : ReadTable(file.table, file.code, &problems)) {
            const Node* english = Find(key, English);
            if (!english)
                problems.Error("{}: there is no English text '{}'", text.Where(), key);
            else if (ArgumentsOf(*english) != ArgumentsOf(text))
                problems.Error("{}: '{}' uses other arguments than in English", text.Where(), key);
        }
    }
}

CONTENT_CHECK(CheckTables);

/// Counts, for each locale or the one named, the English texts that it lacks; `--keys` lists them.
int Untranslated(const Commands::Arguments& arguments)
{
    const bool listKeys = std::ranges::find(arguments, "--keys") != arguments.end();
    std::set<std::string> tables;
    for (const std::string& path : Content::List(Ending))
        tables.insert(TableFile(path).table);
    int missing = 0;
    for (const Locale& locale : Locales()) {
        if (locale.Code == English)
            continue;
        // Naming locales limits the count to them, but `--keys` on its own names none and so
        // covers all: "de --keys" lists German alone.
        if (!arguments.empty() && std::ranges::find(arguments, locale.Code) == arguments.end() &&
            !(arguments.size() == 1 && listKeys))
            continue;
        int lacking = 0, total = 0;
        for (const std::string& table : tables) {
            const Table translated = ReadTable(table, locale.Code);
            for (const auto& [key, text] : ReadTable(table, English)) {
                ++total;
                const auto found = translated.find(key);
                // An empty text counts as lacking, just as `Get` passes over it for English. A map
                // of plural forms counts as translated without a look inside.
                if (found != translated.end() && (found->second.IsMap() || !found->second.Text().empty()))
                    continue;
                ++lacking;
                if (listKeys)
                    fmt::print("{} {}\n", locale.Code, key);
            }
        }
        fmt::print("{}: {} of {} texts untranslated\n", locale.Code, lacking, total);
        missing += lacking;
    }
    // As a result code: 1 when anything is lacking, else 0.
    return missing > 0;
}

CONTENT_COMMAND("untranslated", "[CODE...] [--keys]: counts, or lists, the English texts that each locale lacks",
                Untranslated);

// "zh-Hant" gives "zh"; a code without a hyphen is returned whole.
std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find('-')); }

} // namespace

// Never empty, which `Selected` relies on when it takes the first. The list is built once, so
// pointers to its elements stay valid.
std::span<const Locale> Locales()
{
    static const std::vector<Locale> locales = [] {
        std::vector<Locale> list;
        const Node file = Content::ReadYaml("text/locales.data.yaml");
        for (const Node& entry : file.Items())
            list.push_back({entry["code"].Text(), entry["name"].Text(), entry["native"].Text()});
        if (list.empty())
            list.push_back({std::string(English), "English", "English"});
        return list;
    }();
    return locales;
}

int IndexOf(std::string_view code)
{
    const auto found = std::ranges::find(Locales(), code, &Locale::Code);
    return found == Locales().end() ? -1 : static_cast<int>(found - Locales().begin());
}

const Locale* FindLocale(std::string_view code)
{
    const int index = IndexOf(code);
    return index < 0 ? nullptr : &Locales()[index];
}

// Tries the exact code, then the first listed locale of the same language: "de-AT" finds "de" if
// there is no closer one. Null when the language isn't listed at all.
const Locale* SystemLocale()
{
    std::string code = Device::Language();
    // Systems name Chinese by region; the tables go by script.
    if (LanguageOf(code) == "zh") {
        const bool traditional = code == "zh-TW" || code == "zh-HK" || code == "zh-MO" || code.starts_with("zh-Hant");
        code = traditional ? "zh-Hant" : "zh-Hans";
    }
    if (const Locale* exact = FindLocale(code))
        return exact;
    for (const Locale& locale : Locales())
        if (LanguageOf(locale.Code) == LanguageOf(code))
            return &locale;
    return nullptr;
}

const Locale& Selected()
{
    if (s_Selected)
        return *s_Selected;
    // Set first, so that a selector may itself ask for a text.
    s_Selected = &Locales().front();
    // In ascending order, the first selector to return a locale wins; if none does, the first
    // listed locale stays. The pointer is kept as it is, so it should be an element of the span
    // passed in: `Select` compares addresses.
    for (const auto& [order, selector] : Selectors()) {
        if (const Locale* locale = selector(Locales())) {
            s_Selected = locale;
            break;
        }
    }
    return *s_Selected;
}

void Select(const Locale& locale)
{
    // The caller may pass a copy, so the listed locale with the same code is used for the
    // comparison and kept.
    const Locale* listed = FindLocale(locale.Code);
    if (!listed)
        return Log::Error("There is no locale '{}'", locale.Code);
    // This also runs the startup selectors if nothing has asked yet, so they can't override the
    // choice later.
    if (listed == &Selected())
        return;
    // Stored before the event, so listeners that fetch their texts anew already get the new
    // language.
    s_Selected = listed;
    OnLocaleChanged().Raise(*listed);
}

Event<const Locale&>& OnLocaleChanged()
{
    static Event<const Locale&> event;
    return event;
}

// Has an effect only before the first call of `Selected`. The constant result allows the call to
// initialise a variable at namespace scope.
bool AddStartupSelector(int order, StartupSelector selector)
{
    Selectors().emplace(order, selector);
    return true;
}

Plural PluralOf(std::string_view code, int64_t count)
{
    const std::string_view language = LanguageOf(code);
    // The sign is dropped, so -1 takes the form of 1. `tens` holds the last two digits, not the
    // tens digit.
    const int64_t n = count < 0 ? -count : count, tens = n % 100, ones = n % 10;
    if (language == "ja" || language == "ko" || language == "zh")
        return Plural::Other;
    // These count 0 with 1.
    if (language == "fr" || language == "pt" || language == "hi")
        return n <= 1 ? Plural::One : Plural::Other;
    // Above 2 the last two digits decide: 103 is few, 111 is many, and 100 and 102 are other.
    if (language == "ar") {
        if (n <= 2)
            return std::array{Plural::Zero, Plural::One, Plural::Two}[n];
        if (tens >= 3 && tens <= 10)
            return Plural::Few;
        return tens >= 11 ? Plural::Many : Plural::Other;
    }
    // 1, 21 and 101 are one, and 2 to 4 and 22 are few; 11 to 14 are exceptions and count as many,
    // as do 0 and 5.
    if (language == "ru") {
        if (ones == 1 && tens != 11)
            return Plural::One;
        if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
            return Plural::Few;
        return Plural::Many;
    }
    return n == 1 ? Plural::One : Plural::Other;
}

// Judged by language alone, so "pt-BR" counts as "pt".
bool UsesDecimalComma(std::string_view culture)
{
    static constexpr std::array<std::string_view, 14> comma{"de", "fr", "es", "it", "pt", "ru", "tr",
                                                            "nl", "pl", "sv", "da", "nb", "fi", "id"};
    return std::ranges::find(comma, LanguageOf(culture)) != comma.end();
}

namespace {

std::string NumberIn(std::string_view culture, const FormatArg& value, std::string_view format)
{
    std::string text = Format::Number(value, format);
    if (!UsesDecimalComma(culture))
        return text;
    // Both marks are swapped in a single pass, so "1,234.5" becomes "1.234,5"; two replacements in
    // a row would turn the first mark back.
    for (char& character : text)
        character = character == '.' ? ',' : character == ',' ? '.' : character;
    return text;
}

} // namespace

std::string Number(const FormatArg& value, std::string_view format)
{
    // The language the player picked decides; the device's region only refines it when it speaks that language.
    const std::string device = Device::Language();
    const std::string_view selected = Selected().Code;
    return NumberIn(LanguageOf(device) == LanguageOf(selected) ? std::string_view(device) : selected, value, format);
}

// Follows the device whatever locale is selected: on a German one, 1,234.5 reads 1.234,5 even
// among English texts.
std::string DeviceNumber(const FormatArg& value, std::string_view format)
{
    return NumberIn(Device::Language(), value, format);
}

std::string_view NameOf(Plural plural) { return PluralNames[static_cast<size_t>(plural)]; }

// Asks only the English table, so the answer doesn't change with the selected locale.
bool Has(std::string_view key) { return Find(key, English) != nullptr; }

std::string Get(std::string_view key, const std::vector<FormatArg>& arguments)
{
    const Node* entry = Find(key, Selected().Code);
    std::string_view code = Selected().Code;
    // An empty translation counts as none. The code changes along with the entry, because an
    // English text needs English plural rules: for 0, French would pick "one" but English "other".
    if (!entry || (!entry->IsMap() && entry->Text().empty())) {
        entry = Find(key, English);
        code = English;
    }
    // The key itself is returned, so the gap shows on screen as well as in the log.
    if (!entry) {
        Log::Error("There is no text '{}'", key);
        return std::string(key);
    }
    const std::string& text = TextOf(*entry, code, arguments);
    // Without arguments the text isn't formatted at all, so any braces in it stay as written.
    return arguments.empty() ? text : Format::Composite(text, arguments);
}

// "ß" becomes two letters before the general conversion. In Turkish "i" must become "İ" first,
// since the usual rule would give a plain "I", there the capital of "ı".
std::string ToUpper(std::string_view text)
{
    const std::string expanded = Strings::Replace(text, "ß", "SS");
    return Strings::ToUpper(Selected().Code == "tr" ? Strings::Replace(expanded, "i", "İ") : expanded);
}

// The reverse for Turkish: "I" becomes the dotless "ı" before the general conversion can make it
// "i".
std::string ToLower(std::string_view text)
{
    return Strings::ToLower(Selected().Code == "tr" ? Strings::Replace(text, "I", "ı") : std::string(text));
}

// Raises the first letter of each word and leaves the others as they are: "new-york (old town)"
// becomes "New-York (Old Town)". Each letter goes through `ToUpper` by itself, so the Turkish rule
// holds here too.
std::string ToTitle(std::string_view text)
{
    std::string title;
    bool startsWord = true;
    for (const char32_t character : Strings::DecodeUtf8(text)) {
        const std::string letter = Strings::EncodeUtf8({&character, 1});
        title += startsWord ? ToUpper(letter) : letter;
        startsWord = character == ' ' || character == '(' || character == '-';
    }
    return title;
}

} // namespace Engine::Localization
