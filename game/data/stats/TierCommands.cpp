// The designers' tools for tier tables. Each table is stored as an addition to its asset, in tiers/ beside it.

#include "engine/content/Assembly.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Commands.h"
#include "engine/platform/Runner.h"
#include "engine/platform/WebRequest.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/PowerUpData.h"

#include <algorithm>

namespace Pelanor {
namespace {

// Store puts the mark on the first line of a table file. GenerateAll tells an imported table by
// that prefix alone, so rewording ImportedMark would let it overwrite tables stored under the old
// wording.
constexpr std::string_view GeneratedMark = "# Written by 'pelanor-content tiers': change the asset's rules instead.";
constexpr std::string_view ImportedMark = "# Written by 'pelanor-content import-tiers'.";

// An asset at stats/Speed.yaml with the name Speed gets stats/tiers/Speed.add.yaml below the
// content folder.
Path TableFile(const Asset& asset)
{
    return (Application::ContentFolder() / asset.Path()).parent_path() / "tiers" / (asset.Name() + ".add.yaml");
}

std::string ToYaml(const PriceInfo& price)
{
    // Doubled braces are fmt's escape for literal ones, so a price of 50 in a currency named Gem
    // gives {Currency: Gem, Price: 50}. The currency is dereferenced, so a price needs one to be
    // stored.
    return fmt::format("{{Currency: {}, Price: {}}}", price.Currency->Name(), price.Price);
}

std::string ToYaml(const UpgradeStatTierData& tier)
{
    std::vector<std::string> prices;
    for (const PriceInfo& price : tier.PriceInfos)
        prices.push_back(ToYaml(price));
    return fmt::format("{{Value: {}, PriceInfos: [{}]}}", tier.Value, Strings::Join(prices, ", "));
}

std::string ToYaml(const PowerUpStat& tier)
{
    return fmt::format("{{m_Value: {}, m_PriceInfo: {}}}", tier.m_Value, ToYaml(tier.m_PriceInfo));
}

// Writes the whole table as one `set` of the named field. An unchanged text is neither written nor
// reported, so a repeated run touches only the files whose tiers differ.
void Store(const Asset& asset, std::string_view mark, std::string_view field, const auto& tiers)
{
    std::string yaml = fmt::format("{}\n- asset: {}\n  set:\n    {}:\n", mark, asset.Path(), field);
    for (const auto& tier : tiers)
        yaml += fmt::format("      - {}\n", ToYaml(tier));
    const Path file = TableFile(asset);
    if (Files::Read(file) == yaml)
        return;
    if (Files::Replace(file, yaml))
        fmt::print("{}: {} tiers\n", asset.Path(), tiers.size());
    else
        Log::Error("Cannot write {}: {}", file.string(), Files::LastError());
}

// The dynamic type decides which rules run and which field is stored. The field names are plain
// text here, so renaming a member means changing its string too.
void Generate(Asset& asset)
{
    try {
        if (auto* stat = dynamic_cast<UpgradableStatSo*>(&asset)) {
            stat->GenerateTiers();
            Store(asset, GeneratedMark, "UpgradeStatTiers", stat->UpgradeStatTiers);
        } else if (auto* powerUp = dynamic_cast<PowerUpData*>(&asset)) {
            powerUp->GenerateTiers();
            Store(asset, GeneratedMark, "m_PowerUpStats", powerUp->m_PowerUpStats);
        } else {
            Log::Error("{} has no tier table", asset.Path());
        }
    } catch (const std::out_of_range& error) {
        // Raised, for instance, by the `at` in
        // SecondaryCurrencyValuesForUpgradeGenerator::Generate on a negative index. The exception
        // skips Store, so the old table file stays, and GenerateAll goes on to the next asset.
        Log::Error("{}: {}", asset.Path(), error.what());
    }
}

/// Tables that were written by hand or imported are left alone.
void GenerateAll()
{
    for (const std::string& file : AssetStore::ListFiles()) {
        if (!file.ends_with(".yaml"))
            continue;
        const Node fields = Assembly::OfAsset(file);
        if (!fields.Has("ValueTiersGenerator") && !fields.Has("m_BonusPercentageTiersGenerator"))
            continue;
        Asset* asset = AssetStore::ReadFile(file);
        // A missing table file counts as an empty text, which lacks the mark, so the table is
        // generated.
        if (asset && !Files::Read(TableFile(*asset)).value_or("").starts_with(ImportedMark))
            Generate(*asset);
    }
}

int GenerateTiers(const Commands::Arguments& names)
{
    // UpgradableStatSo::GenerateTiers dereferences CurrencyManager::Instance, so the manager has
    // to be loaded before the first stat is generated.
    Assets::Load<CurrencyManager>("CurrencyManager");
    if (names.empty())
        GenerateAll();
    // A stat named outright is generated even if its table was imported, since only GenerateAll
    // looks at the mark.
    for (const std::string& name : names)
        if (const Ref<Asset> asset = Assets::Load<Asset>(name))
            Generate(*asset);
    return 0;
}

Ref<UpgradableStatSo> NamedStat(const Commands::Arguments& arguments)
{
    if (!arguments.empty())
        return Assets::Load<UpgradableStatSo>(arguments.front());
    Log::Error("Name a stat.");
    return {};
}

int ExportTiers(const Commands::Arguments& arguments)
{
    const Ref<UpgradableStatSo> stat = NamedStat(arguments);
    if (!stat)
        return 1;
    const std::string table = stat->GenerateTSVForGoogleSheets();
    Log::Info("{}", table);
    Log::Info("Data exported successfully.");
    Clipboard::SetText(table);
    Log::Info("Data copied to clipboard.");
    return 0;
}

// A source with "://" in it is downloaded, anything else is read as a file. An empty result means
// a failure that has already been logged.
std::optional<std::string> Fetch(const std::string& source)
{
    if (!Strings::Contains(source, "://")) {
        std::optional<std::string> text = Files::Read(source);
        if (!text)
            Log::Error("Error importing data: {}", Files::LastError());
        return text;
    }
    const std::shared_ptr<WebOperation> download = WebRequest::Get(source).Send();
    // The command steps the runner itself until the request is done, which makes the download
    // block.
    while (!download->IsDone)
        Runner::StepHeadless();
    if (download->Response.Succeeded())
        return download->Response.body;
    Log::Error("Error importing data: {}", download->Response.error);
    return {};
}

int ImportTiers(const Commands::Arguments& arguments)
{
    Assets::Load<CurrencyManager>("CurrencyManager");
    const Ref<UpgradableStatSo> stat = NamedStat(arguments);
    if (!stat)
        return 1;
    // A failed download keeps the stored table: going on with no text would replace it by an empty one.
    const std::optional<std::string> text = Fetch(arguments.size() > 1 ? arguments[1] : stat->m_GoogleSheetUrl);
    if (!text)
        return 1;
    Log::Info("Data imported successfully.");
    try {
        // Parsing clears the table first, so a bad price leaves the stat in memory partly filled.
        // Returning before Store keeps the file as it was.
        stat->ParseTSVAndPopulate(*text);
    } catch (const std::invalid_argument& error) {
        Log::Error("Error importing data: {}", error.what());
        return 1;
    }
    Store(*stat, ImportedMark, "UpgradeStatTiers", stat->UpgradeStatTiers);
    return 0;
}

} // namespace

CONTENT_COMMAND("tiers", "[NAME...]: generates the tier tables of stats and power-ups from their rules", GenerateTiers);
CONTENT_COMMAND("export-tiers", "STAT: prints a stat's table as tab-separated text", ExportTiers);
CONTENT_COMMAND("import-tiers", "STAT [FILE|URL]: replaces its table by rows of value, meat and pearls", ImportTiers);

} // namespace Pelanor
