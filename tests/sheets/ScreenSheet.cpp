#include "tests/sheets/ScreenSheet.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/ContactSheet.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/Text.h"
#include "framework/ui/UIPanel.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/sidequests/SideQuestCollection.h"

#include <cstdlib>
#include <set>

using namespace Pelanor;

namespace {

struct Language {
    /// As the device gives it, which the game matches to its tables.
    std::string code;
};
struct Shape {
    std::string_view name;
    Vec2i size;
    /// A tall phone has a notch above and a home bar below, in pixels.
    float insetTop, insetBottom;
};

/// English, the longest German and the other script by default; PELANOR_SHEET_LANGUAGES=ru,ja draws those instead.
const std::vector<Language>& Languages()
{
    static const std::vector<Language> languages = [] {
        const char* wanted = std::getenv("PELANOR_SHEET_LANGUAGES");
        std::vector<Language> list;
        for (const std::string& code : Strings::Split(wanted && *wanted ? wanted : "en,de,ar", ','))
            if (!code.empty())
                list.push_back({code});
        return list;
    }();
    return languages;
}
constexpr Shape AllShapes[] = {{"9x16", {540, 960}, 0, 0}, {"9x21", {540, 1260}, 44, 17}, {"wide", {1200, 600}, 0, 0}};

/// The two phones by default; PELANOR_SHEET_SHAPES=wide draws a desktop window on its side instead.
const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = [] {
        const char* wanted = std::getenv("PELANOR_SHEET_SHAPES");
        const std::vector<std::string> names = Strings::Split(wanted && *wanted ? wanted : "9x16,9x21", ',');
        std::vector<Shape> list;
        std::ranges::copy_if(AllShapes, std::back_inserter(list),
                             [&](const Shape& shape) { return std::ranges::find(names, shape.name) != names.end(); });
        return list;
    }();
    return shapes;
}
/// Tiles go onto the sheet at half size, one screen to a row, and a page holds at most this many rows.
constexpr int RowsPerPage = 6;

/// Names the sheets of other languages apart from the usual ones.
std::string LanguagesName()
{
    const char* wanted = std::getenv("PELANOR_SHEET_LANGUAGES");
    std::string name = wanted && *wanted ? wanted : "all";
    std::ranges::replace(name, ',', '-');
    return name;
}

Path SheetFolder() { return Application::ProgramFolder() / "sheets"; }

Path TileFile(const std::string& group, const SheetScreen& screen, const Language& language, const Shape& shape)
{
    std::string name = screen.name;
    std::ranges::replace(name, ' ', '_');
    std::ranges::replace(name, '/', '_');
    return SheetFolder() / group / fmt::format("{}.{}.{}.png", name, language.code, shape.name);
}

bool Wanted(const SheetScreen& screen)
{
    const char* only = std::getenv("PELANOR_SHEET_SCREENS");
    if (!only || !*only)
        return true;
    return std::ranges::any_of(Strings::Split(only, ','), [&](const std::string& part) {
        return !part.empty() && Strings::Contains(screen.name, part);
    });
}

std::set<UIPanel*> ShownPanels()
{
    std::set<UIPanel*> shown;
    for (const Ref<UIPanel>& panel : FindComponents<UIPanel>(Inactive::Include))
        if (panel->IsVisible())
            shown.insert(panel.Get());
    return shown;
}

/// With PELANOR_SHEET_TEXTS set, names the labels on screen that shrank far, spill out of their rectangle, or hold a
/// character that no typeface has: what a look at the picture should check first. A share such as 0.9 for its value
/// names those that shrank below that share of their size instead of two thirds.
void ReportTexts(const Path& picture)
{
    const char* setting = std::getenv("PELANOR_SHEET_TEXTS");
    if (!setting)
        return;
    const float asked = std::strtof(setting, nullptr);
    const float least = asked > 0 && asked < 1 ? asked : 0.65f;
    const Rect screen(0, 0, Screen::Size().x, Screen::Size().y);
    for (const Ref<Text>& text : FindComponents<Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Alpha() <= 0)
            continue;
        const Ref<RectTransform> rect = RectOf(text);
        if (!rect || !rect->ScreenRect().Overlaps(screen))
            continue;
        const TextInfo& info = text->Info();
        std::string missing;
        for (const Markup::Character& character : text->Parsed().characters)
            if (character.sprite < 0 && character.code > ' ' && text->GetFont() &&
                !text->GetFont()->FindFor(character.code))
                missing += fmt::format(" U+{:04X}", static_cast<std::uint32_t>(character.code));
        const float shrink = text->FontSize() > 0 ? info.fontSize / text->FontSize() : 1;
        // A single line may poke its empty top and bottom out, as the layout allows.
        const bool spills =
            info.size.x > rect->Width() + 2 || (info.lines.size() > 1 && info.size.y > rect->Height() + 2);
        if (shrink >= least && !spills && missing.empty())
            continue;
        std::string line = fmt::format("Text: {} | {} | {:.0f} of {:.0f}", picture.filename().string(),
                                       text->GetSceneObject()->Path(), info.fontSize, text->FontSize());
        if (spills)
            line += fmt::format(" spills {:.0f}x{:.0f} from {:.0f}x{:.0f}", info.size.x, info.size.y, rect->Width(),
                                rect->Height());
        if (!missing.empty())
            line += " missing" + missing;
        std::printf("%s | %s\n", line.c_str(), text->GetText().c_str());
    }
}

/// Lays the pictures that the launches left out in rows, a screen to a row, and writes the pages; each row is also
/// written on its own, beside the screen's pictures.
void Compose(const std::string& group, const std::vector<SheetScreen>& screens)
{
    int rowWidth = 0;
    for (const Shape& shape : Shapes())
        rowWidth += (shape.size.x / 2 + 4) * int(Languages().size());
    std::vector<ContactSheet> pages;
    int row = 0;
    for (const SheetScreen& screen : screens) {
        if (row++ % RowsPerPage == 0)
            pages.emplace_back(rowWidth);
        ContactSheet alone(rowWidth);
        for (const Shape& shape : Shapes()) {
            for (const Language& language : Languages()) {
                const Path file = TileFile(group, screen, language, shape);
                if (!Files::Exists(file))
                    continue;
                const Snapshot half = ContactSheet::Halved(Snapshot::Load(file));
                const std::string caption = fmt::format("{} {} {}", screen.name, language.code, shape.name);
                pages.back().Add(half, caption);
                alone.Add(half, caption);
            }
        }
        alone.Compose().Save(TileFile(group, screen, {LanguagesName()}, {"row", {}, 0, 0}));
    }
    const std::string stem = group + (LanguagesName() == "all" ? "" : "." + LanguagesName());
    // Pages of an earlier run, longer or shorter, would mix with these.
    for (const auto& entry : std::filesystem::directory_iterator(SheetFolder())) {
        const std::string name = entry.path().filename().string();
        const bool page = name.starts_with(stem + "-") && name.ends_with(".png") &&
                          std::ranges::all_of(name.substr(stem.size() + 1, name.size() - stem.size() - 5),
                                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (name == stem + ".png" || page)
            std::filesystem::remove(entry.path());
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string number = pages.size() > 1 ? fmt::format("-{}", page + 1) : "";
        const Path file = SheetFolder() / fmt::format("{}{}.png", stem, number);
        if (pages[page].Compose().Save(file))
            std::printf("Sheet: %s\n", file.c_str());
    }
}

} // namespace

Play Taps(Play first, std::vector<std::string> paths, double settle)
{
    return [first = std::move(first), paths = std::move(paths), settle](Player& player) {
        if (first)
            first(player);
        for (const std::string& path : paths) {
            player.Tap(path);
            player.Advance(settle);
        }
    };
}

void PutAwayPopups()
{
    // Played through rather than switched off, so that what a panel puts back as it closes (the time that a find
    // paused, the popup queued behind it) is put back too.
    for (UIPanel* panel : ShownPanels())
        if (panel->IsFullFocusUI())
            panel->PlayHide().Complete();
}

void ScreenSheet::SeedMidGame()
{
    // Level 9, well into the first chapter, with something of every currency to show.
    const std::pair<const char*, const char*> values[] = {
        {"Experience_save_data", "640"},
        {"Meat_save_data", "12480"},
        {"Gem_save_data", "1350"},
        {"Diamond_save_data", "86"},
        {"Pearl_save_data", "420"},
        {"SkipTicket_save_data", "4"},
        {"DungeonTicket_save_data", "3"},
        {"SilverKey_save_data", "2"},
        {"CurrentObjectiveIndex", "14"},
        {"CLAIMED_OBJECTIVE_FOR_FIRST_TIME", "1"},
        {"SSK_ShopButtonUnlock", "1"},
        {"SSK_InventoryButtonUnlock", "1"},
        {"SSK_ResearchButtonUnlock", "1"},
        {"SSK_MissionCenterUnlocked", "1"},
        {"SSK_DiaryUnlocked", "1"},
        {"SSK_BlessingsUnlocked", "1"},
        {"SSK_TreasureChestStationUnlocked", "1"},
        {"SSK_RightClawSlotUnlocked", "1"},
        {"SSK_LeftClawSlotUnlocked", "1"},
        {"SSK_LeftClawCollected", "1"},
        {"InventoryItemMergeTutorialKey", "1"},
        {"InventoryUnlockTutorialShown", "1"},
        {"DiaryTutorialKey", "1"},
        {"MissionCenterOnboardingKey", "1"},
        {"BlessingTutorialKey", "1"},
        {"ResearchTreeTutorialKey", "1"},
        {"InventoryItemEquipTutorialShown", "1"},
        {"ChestOpenerTutorialKey", "1"},
    };
    for (const auto& [key, value] : values) {
        Seed(key, value);
        // What was ever earned, which some screens go by, and the first sight of the currency.
        if (const std::string_view name(key); name.ends_with("_save_data")) {
            Seed(fmt::format("cum_{}", name), value);
            Seed(fmt::format("{}CurrencyIntroduceKey", name.substr(0, name.size() - 10)), "1");
        }
    }
    // The first three bottles found, brought to the map and their quests done.
    for (const char* area : {"Warm Cove", "Tide Pools", "Lighthouse Point"})
        Seed(fmt::format("MainQuestCompleted_{} Bottle", area), "1");
    for (int bottle = 1; bottle <= 3; ++bottle) {
        Seed(fmt::format("MQ_Bottle{}", bottle), "3");
        Seed(fmt::format("TM-Bootle-{}", bottle), "1");
    }
}

namespace {

/// Opens each screen in turn in one launch, from the moment the player has control.
void DrawInPlay(Player& player, const std::string& group, const std::vector<SheetScreen>& screens,
                const Language& language, const Shape& shape)
{
    ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Coconut Helmet"), 3, Rarity::Rare);
    ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Butter Knife"), 5, Rarity::Epic);
    // Two quests underway; their announcements are put away with the offers.
    int quests = 0;
    for (const Ref<BaseSideQuest>& quest : SideQuestCollection::Instance->SideQuests())
        if (quests < 2 && !quest->IsActive() && !quest->IsCompleted() && ++quests)
            quest->StartQuest(true);
    // Offers that pop up by themselves at the start, one after another, are drawn as screens of their own.
    for (double quiet = 0, waited = 0; quiet < 3 && waited < 30; waited += 0.5) {
        player.Advance(0.5);
        quiet += 0.5;
        for (UIPanel* panel : ShownPanels()) {
            if (panel->IsFullFocusUI()) {
                std::printf("Put away at the start: %s\n", panel->GetSceneObject()->Path().c_str());
                panel->PlayHide();
                quiet = 0;
            }
        }
    }
    // By path: a trip to another level and back builds the HUD's panels anew.
    std::set<std::string> before;
    const auto remember = [&] {
        for (UIPanel* panel : ShownPanels())
            before.insert(panel->GetSceneObject()->Path());
    };
    remember();
    for (const SheetScreen& screen : screens) {
        screen.open(player);
        player.Screenshot(TileFile(group, screen, language, shape));
        ReportTexts(TileFile(group, screen, language, shape));
        if (screen.keep) {
            remember();
            continue;
        }
        if (screen.close) {
            screen.close(player);
            player.Advance(0.5);
        }
        for (UIPanel* panel : ShownPanels())
            if (!before.contains(panel->GetSceneObject()->Path()))
                panel->PlayHide();
        player.Advance(0.5);
    }
}

} // namespace

void ScreenSheet::Draw(const std::string& group, const std::vector<SheetScreen>& all)
{
    if (!std::getenv("PELANOR_SHEETS"))
        GTEST_SKIP() << "Contact sheets are drawn only when PELANOR_SHEETS is set";
    std::vector<SheetScreen> screens;
    std::ranges::copy_if(all, std::back_inserter(screens), Wanted);
    ASSERT_FALSE(screens.empty()) << "No screen of " << group << " is wanted";

    std::vector<SheetScreen> inPlay, atBoot;
    for (const SheetScreen& screen : screens)
        (screen.atBoot ? atBoot : inPlay).push_back(screen);

    for (const Shape& shape : Shapes()) {
        for (const Language& language : Languages()) {
            // Every launch starts from the same profile and clock, so the pictures differ only by language and shape.
            const auto prepare = [&] {
                for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
                    std::filesystem::remove_all(entry.path());
                SeedMidGame();
                for (const auto& [key, value] : GroupSeeds()[group])
                    Seed(key, value);
                WriteSettings(fmt::format("device: {{language: {}}}\nscreen: {{insetTop: {}, insetBottom: {}}}\n",
                                          language.code, shape.insetTop, shape.insetBottom));
                options.size = shape.size;
            };
            if (!inPlay.empty()) {
                prepare();
                Start([&](Player& player) { DrawInPlay(player, group, inPlay, language, shape); });
            }
            for (const SheetScreen& screen : atBoot) {
                prepare();
                Launch([&](Player& player) {
                    screen.open(player);
                    player.Screenshot(TileFile(group, screen, language, shape));
                    ReportTexts(TileFile(group, screen, language, shape));
                });
            }
        }
    }
    // Laying the sheet out needs the engine, not the game.
    Launch([&](Player&) { Compose(group, screens); });
}
