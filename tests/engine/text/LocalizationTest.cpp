#include "engine/text/Localization.h"

#include "engine/content/Content.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TablesJoinFilesAndFallBackToEnglish)
{
    Content::AddFile("a/probe.en.text.yaml", "hello: Hello {0}, {1:00}\nnested: {bye: Bye}");
    Content::AddFile("b/probe.en.text.yaml", "more: More");
    Content::AddFile("b/myprobe.en.text.yaml", "other: Other");
    Content::AddFile("a/probe.de.text.yaml", "hello: '{1:00}, hallo {0}'");
    EXPECT_EQ(Localization::Get("probe/hello", {"Crab", 7}), "Hello Crab, 07");
    EXPECT_FALSE(Localization::Has("probe/other"));

    Localization::Select(*Localization::FindLocale("de"));
    EXPECT_EQ(Localization::Get("probe/hello", {"Crab", 7}), "07, hallo Crab");
    EXPECT_EQ(Localization::Get("probe/nested/bye"), "Bye");
    EXPECT_EQ(Localization::Get("probe/more"), "More");
    ExpectError("There is no text 'probe/none'");
    EXPECT_EQ(Localization::Get("probe/none"), "probe/none");
}

TEST_F(LocalizationTest, CaseFollowsTheLanguage)
{
    EXPECT_EQ(Localization::ToUpper("straße iл"), "STRASSE IЛ");
    EXPECT_EQ(Localization::ToTitle("português (brasil)"), "Português (Brasil)");
    Localization::Select(*Localization::FindLocale("tr"));
    EXPECT_EQ(Localization::ToUpper("iı"), "İI");
    EXPECT_EQ(Localization::ToLower("İI"), "iı");
}

TEST_F(LocalizationTest, TheCheckFindsMistakesInTablesAndLabels)
{
    Content::AddFile("a/probe.en.text.yaml", "twice: A\ncount: '{0} left'\npicture: <sprite=9999>");
    Content::AddFile("b/probe.en.text.yaml", "twice: B");
    Content::AddFile("a/probe.fr.text.yaml", "count: reste\nstray: x");
    Content::AddFile("probe.prefab.yaml", "{name: Label, rect: {}, Text: {key: probe/absent}}");
    for (const char* error : {"'probe/twice' is also at", "'probe/count' uses other arguments", "inline sprite '9999'",
                              "no English text 'probe/stray'", "no English text 'probe/absent'"})
        ExpectError(error);
    // Mistakes in the game's own content are the content check's to report.
    AllowError("");
    Content::Check();
}

} // namespace
