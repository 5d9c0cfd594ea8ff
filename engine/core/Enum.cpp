/*
 * Builds a table of names and values from the text of an enum declaration and answers lookups in
 * both directions. The constructor reads enumerators from left to right, and EvaluateTerm queries
 * the table while it is still being filled, so a term can use only names declared before it. Both
 * lookups return the first match, so of two names with one value the earlier is reported.
 */
#include "engine/core/Enum.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

std::optional<int> EvaluateTerm(const EnumTable& table, std::string_view term)
{
    term = Strings::TrimView(term, " ()");
    if (const size_t shift = term.find("<<"); shift != term.npos) {
        const std::optional<int> value = Numbers::Parse<int>(term.substr(0, shift));
        const std::optional<int> bits = Numbers::Parse<int>(term.substr(shift + 2));
        return value && bits ? std::optional(*value << *bits) : std::nullopt;
    }
    const std::optional<int> number = Numbers::Parse<int>(term);
    return number ? number : table.ValueOf(term);
}

} // namespace

EnumTable::EnumTable(std::string_view declaration)
{
    int next = 0;
    for (const std::string& enumerator : Strings::Split(declaration, ',')) {
        if (Strings::IsBlank(enumerator))
            continue;
        const size_t equals = enumerator.find('=');
        if (equals != enumerator.npos) {
            // Terms are OR-ed onto zero, not onto the running value: `A = 1 | 4` gives 5.
            next = 0;
            for (const std::string& term : Strings::Split(enumerator.substr(equals + 1), '|')) {
                const std::optional<int> value = EvaluateTerm(*this, term);
                if (!value)
                    Log::Error("Cannot work out the enumerator '{}'", enumerator);
                // A term that fails counts as 0; the others still apply.
                next |= value.value_or(0);
            }
        }
        entries.push_back({Strings::Trim(enumerator.substr(0, equals)), next});
        // Without a value of its own, an enumerator follows the last: `A = 4, B` makes B 5.
        next = Numbers::SaturatingAdd(next, 1);
    }
}

std::string EnumTable::NameOf(int value) const
{
    for (const Entry& entry : entries)
        if (entry.value == value)
            return entry.name;
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace Engine
