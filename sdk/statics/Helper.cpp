/*
 * Loads the built-in tables: the version list gives each table's name and number, `LoadData` reads
 * the file they name, and the parser given to `Init` stores the text. `Init` has to come before
 * `Load`. A content check walks the same list and reports tables that play would pass over.
 */
#include "sdk/statics/Helper.h"

#include "engine/content/Content.h"
#include "sdk/util/JsonViews.h"

namespace Orvanta::Statics {
namespace {

// A missing file, malformed JSON and JSON that is no object all come back as nullopt, so callers
// test once.
std::optional<Json> ReadVersions()
{
    const std::optional<std::string> text = Content::ReadText("text/statics/versions.json");
    const std::optional<Json> versions = text ? Json::Parse(*text) : std::nullopt;
    return versions && versions->IsObject() ? versions : std::nullopt;
}

/// A missing table is skipped silently in play, so this is the only place where it shows.
void CheckStaticTables(Problems& problems)
{
    const std::optional<Json> versions = ReadVersions();
    if (!versions)
        return problems.Error("text/statics/versions.json is missing or is no JSON object");
    for (const auto& [name, version] : versions->Members()) {
        std::string text;
        Helper::LoadData(name, JsonViews::Int(version), text);
        if (Json::Parse(text).value_or(Json()).Items().size() < 2)
            problems.Error("the static table {} is missing, malformed or without rows", name);
    }
}

} // namespace

CONTENT_CHECK(CheckStaticTables);

void Helper::Init(std::unique_ptr<IParser> parser) { singleton = std::make_unique<Helper>(std::move(parser)); }

void Helper::Load(const LoadingListener& callback) { callback(singleton && singleton->LoadFromResources()); }

bool Helper::LoadFromResources()
{
    const std::optional<Json> versions = ReadVersions();
    if (!versions)
        return false;
    staticVersionSet = *versions;
    // A table whose file is missing is passed over and the result is still true; only the version
    // list can make the load fail.
    for (const auto& [name, version] : versions->Members())
        if (std::string text; LoadData(name, JsonViews::Int(version), text))
            _parser->ParseStatic(name, text);
    return true;
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString)
{
    // The version is part of the file name: "Locale" at version 3 is read from
    // text/statics/Locale_3.json.
    const std::optional<std::string> text =
        Content::ReadText(fmt::format("text/statics/{}_{}.json", fileName, version));
    loadedString = text.value_or("");
    return text.has_value();
}

} // namespace Orvanta::Statics
