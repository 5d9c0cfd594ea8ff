/*
 * Checks text lookup, plural forms, number formats and letter case against tables that the tests
 * add as content files. A lookup goes from the picked locale's table to the English one, and then
 * to the key itself with an error. Select changes that locale for the calls after it, so each test
 * adds its tables and picks its language before it reads. The last test runs the content check
 * over deliberately broken tables.
 */
#include "engine/text/Localization.h"

#include "engine/content/Content.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TablesJoinFilesAndFallBackToEnglish)
{
    // The table takes its name from the file name, not the folder, so this file and the next both
    // fill 'probe'. The format 00 pads 7 to 07.
    Content::AddFile("a/probe.en.text.yaml", "hello: Hello {0}, {1:00}\nnested: {bye: Bye}");
    Content::AddFile("b/probe.en.text.yaml", "more: More");
    // This name merely ends in 'probe', so its entries must not leak into that table.
    Content::AddFile("b/myprobe.en.text.yaml", "other: Other");
    // The German text uses the arguments in the opposite order, which works because placeholders
    // go by index. It has no 'nested' or 'more', so those come from English.
    Content::AddFile("a/probe.de.text.yaml", "hello: '{1:00}, hallo {0}'");
    EXPECT_EQ(Localization::Get("probe/hello", {"Crab", 7}), "Hello Crab, 07");
    EXPECT_FALSE(Localization::Has("probe/other"));

    Localization::Select(*Localization::FindLocale("de"));
    EXPECT_EQ(Localization::Get("probe/hello", {"Crab", 7}), "07, hallo Crab");
    EXPECT_EQ(Localization::Get("probe/nested/bye"), "Bye");
    EXPECT_EQ(Localization::Get("probe/more"), "More");
    // The error has to be announced before the lookup that logs it. The caller still gets a usable
    // string, the key.
    ExpectError("There is no text 'probe/none'");
    EXPECT_EQ(Localization::Get("probe/none"), "probe/none");
}

TEST_F(LocalizationTest, PluralCategoriesFollowEachLanguagesRules)
{
    using enum Localization::Plural;
    // Each row lists counts on both sides of a rule's edge. Arabic goes by the last two digits:
    // 103 counts as 3 and is Few, 111 counts as 11 and is Many, while 100 to 102 are Other. The
    // sign is ignored, so -3 is Few. In Russian 21 is One because it ends in 1, yet 11 and 111 are
    // Many.
    const struct {
        const char* code;
        std::vector<std::pair<int64_t, Localization::Plural>> counts;
    } cases[] = {
        {"en", {{0, Other}, {1, One}, {2, Other}, {11, Other}, {21, Other}}},
        {"de", {{1, One}, {5, Other}}},
        {"fr", {{0, One}, {1, One}, {2, Other}}},
        {"pt-BR", {{0, One}, {1, One}, {2, Other}}},
        {"ar",
         {{0, Zero},
          {1, One},
          {2, Two},
          {3, Few},
          {10, Few},
          {11, Many},
          {24, Many},
          {99, Many},
          {100, Other},
          {101, Other},
          {102, Other},
          {103, Few},
          {111, Many},
          {-3, Few}}},
        {"ru", {{1, One}, {21, One}, {11, Many}, {2, Few}, {24, Few}, {12, Many}, {5, Many}, {0, Many}, {111, Many}}},
        {"ja", {{1, Other}, {2, Other}}},
        {"zh-Hant", {{1, Other}}},
    };
    for (const auto& [code, counts] : cases)
        for (const auto& [count, plural] : counts)
            EXPECT_EQ(Localization::PluralOf(code, count), plural) << code << " " << count;
}

TEST_F(LocalizationTest, APluralTextTakesTheFormOfTheFirstWholeNumber)
{
    // The first argument is a string in the calls below, so the count that picks the form is the
    // second one, even where the chosen form doesn't print it.
    Content::AddFile("probe.en.text.yaml",
                     "slots: {one: '{0}: one slot', other: '{0}: {1} slots'}\npearl: {one: Pearl, other: Pearls}");
    Content::AddFile("probe.ar.text.yaml",
                     "slots: {few: '{0}: {1} فتحات', many: '{0}: {1} فتحة', other: '{0}: {1} فتحة'}");
    EXPECT_EQ(Localization::Get("probe/slots", {"Gold", 1}), "Gold: one slot");
    EXPECT_EQ(Localization::Get("probe/slots", {"Gold", 3}), "Gold: 3 slots");
    // Without a whole number the text is the `other` form.
    EXPECT_EQ(Localization::Get("probe/slots", {"Gold", 1.0}), "Gold: 1 slots");
    // Read without arguments, a name with forms for counts is its singular.
    EXPECT_EQ(Localization::Get("probe/pearl"), "Pearl");
    // A single argument can pick the form without appearing in the text, as neither form of
    // 'pearl' has a placeholder.
    EXPECT_EQ(Localization::Get("probe/pearl", {7}), "Pearls");
    Localization::Select(*Localization::FindLocale("ar"));
    EXPECT_EQ(Localization::Get("probe/slots", {"x", 3}), "x: 3 فتحات");
    EXPECT_EQ(Localization::Get("probe/slots", {"x", 24}), "x: 24 فتحة");
    // A form that the translation lacks is its `other`.
    EXPECT_EQ(Localization::Get("probe/slots", {"x", 2}), "x: 2 فتحة");
}

TEST_F(LocalizationTest, NumbersForThePlayerFollowThePickedLanguage)
{
    // The nearest float to 5.6 lies slightly below it; with one decimal it must still read 5.6.
    EXPECT_EQ(Localization::Number(5.6f, "0.#"), "5.6");
    // {device culture, picked language, expected}
    for (const auto& [culture, picked, expected] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"de-DE", "de", "1.234,5"},
             {"pt-BR", "pt-BR", "1.234,5"},
             {"en-GB", "en", "1,234.5"},
             {"ar", "ar", "1,234.5"},
             {"ja-JP", "ja", "1,234.5"},
             // Picked in the game, against the device's language.
             {"en-US", "de", "1.234,5"},
             {"de-DE", "en", "1,234.5"},
             {"de-CH", "fr", "1.234,5"},
         }) {
        // The device culture is written before Select, so the language is picked with this row's
        // culture already in place.
        Settings::Set("device.language", culture);
        Localization::Select(*Localization::FindLocale(picked));
        EXPECT_EQ(Localization::Number(1234.5, "#,##0.#"), expected) << culture << " " << picked;
    }
    // The loop ends with its last culture still set, so the settings are loaded again before the
    // test is over.
    Settings::Reload();
}

TEST_F(LocalizationTest, CaseFollowsTheLanguage)
{
    // Upper case can be longer than its source: ß becomes SS, so six letters turn into seven.
    EXPECT_EQ(Localization::ToUpper("straße iл"), "STRASSE IЛ");
    // A letter after a bracket starts a word too, not just one after a space.
    EXPECT_EQ(Localization::ToTitle("português (brasil)"), "Português (Brasil)");
    // Turkish pairs i with İ and ı with I, so the same functions must give other results once this
    // locale is picked.
    Localization::Select(*Localization::FindLocale("tr"));
    EXPECT_EQ(Localization::ToUpper("iı"), "İI");
    EXPECT_EQ(Localization::ToLower("İI"), "iı");
}

TEST_F(LocalizationTest, TheCheckFindsMistakesInTablesAndLabels)
{
    // The files are wrong on purpose. 'twice' is defined in two files, 'picture' names an unknown
    // sprite, the French 'count' drops {0}, and 'stray' has no English entry. The French 'forms'
    // uses {1} without {0}, 'lacking' has no 'other', and the label asks for a key that no table
    // holds.
    Content::AddFile("a/probe.en.text.yaml", "twice: A\ncount: '{0} left'\npicture: <sprite=9999>");
    Content::AddFile("b/probe.en.text.yaml", "twice: B");
    Content::AddFile("a/probe.fr.text.yaml", "count: reste\nstray: x\nforms: {one: '{1} un'}");
    Content::AddFile("c/probe.en.text.yaml", "forms: {one: 'one', other: '{0} of {1}'}\nlacking: {one: x}");
    Content::AddFile("probe.prefab.yaml", "{name: Label, rect: {}, Text: {key: probe/absent}}");
    // Expectations are registered before Check runs, since that call reports all of them at once.
    for (const char* error : {"'probe/twice' is also at", "'probe/count' uses other arguments", "inline sprite '9999'",
                              "no English text 'probe/stray'", "no English text 'probe/absent'",
                              "'probe/forms' uses other arguments", "'probe/lacking' has plural forms but no 'other'"})
        ExpectError(error);
    // Mistakes in the game's own content are the content check's to report.
    AllowError("");
    Content::Check();
}

} // namespace
