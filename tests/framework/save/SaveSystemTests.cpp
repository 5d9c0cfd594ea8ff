/*
 * Checks the save system from typed values down to the bytes on disk, then the transfer of a save
 * by code, and last a weighted random pick. The store tests put profile and backup files in place
 * before their first call into SaveSystem, because that call loads them, and afterwards compare
 * what is in memory and on disk. The transfer tests answer the client's requests with a local
 * handler and step frames until its callback arrives.
 */
#include "engine/content/Content.h"
#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"
#include "framework/save/SaveTest.h"
#include "framework/save/Serializators.h"
#include "framework/utilities/PersistedDictionary.h"
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

namespace Kestra {
namespace {

const std::string GoodProfile = R"({"dataItems":{"meat":"7"}})";

class SaveStore : public EngineTest {
protected:
    const Path profile = DataFolder() / "Profile.bin";
    const Path backup = DataFolder() / "Profile.bin.backup";
};

TEST_F(SaveStore, ValuesRoundTripAndGarbageGivesZeroRatherThanTheDefault)
{
    SaveSystem::SetFloat("f", 0.1f);
    SaveSystem::SetVector2("v", {1.5f, -2});
    SaveSystem::SetString("s", "say \"é\"\n");
    // A value under an empty key is dropped without an error; it is absent from the JSON below.
    SaveSystem::SetInt("", 3);
    EXPECT_FALSE(Files::Exists(profile));
    SaveSystem::Save();
    EXPECT_EQ(SaveSystem::GetRawJson(), R"({"dataItems":{"f":"0.1","v":"1.5|-2","s":"say \"é\"\n"}})");

    SaveSystem::SetString("parts", "1|x|3");
    SaveSystem::SetString("word", "true");
    // The default is only for a missing key. Text that is present but unreadable as the asked type
    // gives zero.
    EXPECT_EQ(SaveSystem::GetInt("f", 7), 0);
    EXPECT_EQ(SaveSystem::GetInt("missing", 7), 7);
    EXPECT_FALSE(SaveSystem::GetBool("word", true));
    // An unreadable part becomes 0 by itself, but a wrong number of parts gives the default: "v"
    // holds two where three are needed.
    EXPECT_EQ(SaveSystem::GetVector3("parts"), Vec3(1, 0, 3));
    EXPECT_EQ(SaveSystem::GetVector3("v", Math::Up), Math::Up);

    // A decimal comma reads only where the device writes one.
    SaveSystem::SetString("comma", "1,5");
    EXPECT_EQ(SaveSystem::GetFloat("comma"), 0);
    Settings::Set("device.language", "de-DE");
    EXPECT_EQ(SaveSystem::GetFloat("comma"), 1.5f);
    // Stored floats use a dot, and must still read on a device whose language writes a comma.
    EXPECT_EQ(SaveSystem::GetFloat("f"), 0.1f);
    // A grouping dot together with a decimal comma is refused, not read as 1000.5.
    SaveSystem::SetString("comma", "1.000,5");
    EXPECT_EQ(SaveSystem::GetFloat("comma"), 0);

    SaveSystem::DeleteAll();
    EXPECT_EQ(SaveSystem::GetRawJson(), R"({"dataItems":{}})");
}

TEST_F(SaveStore, AStoredTextReadsAsWhicheverTypeAsksForIt)
{
    for (const auto& [key, text] : {std::pair{"half", "3.5"},
                                    {"empty", ""},
                                    {"one", "1"},
                                    {"nan", "NaN"},
                                    {"inf", "Infinity"},
                                    {"spaced", " 2.5 "},
                                    {"exp", "1e3"},
                                    {"pair", "1|2"},
                                    {"long", "99999999999"}})
        SaveSystem::SetString(key, text);
    // A fraction is not cut down to 3; it counts as unreadable.
    EXPECT_EQ(SaveSystem::GetInt("half", 7), 0);
    EXPECT_EQ(SaveSystem::GetInt("empty", 7), 0);
    // 99999999999 is above the 32-bit limit of 2147483647 and gives 0, neither wrapped nor
    // clamped. The same text reads in full as a long.
    EXPECT_EQ(SaveSystem::GetInt("long", 7), 0);
    EXPECT_EQ(SaveSystem::GetLong("long"), 99'999'999'999);
    EXPECT_TRUE(SaveSystem::GetBool("one"));
    EXPECT_TRUE(SaveSystem::GetBool("missing", true));
    // Not-a-number and infinity count as garbage too, so they cannot spread into later arithmetic.
    EXPECT_EQ(SaveSystem::GetFloat("nan", 7), 0);
    EXPECT_EQ(SaveSystem::GetFloat("inf", 7), 0);
    EXPECT_EQ(SaveSystem::GetFloat("spaced"), 2.5f);
    EXPECT_EQ(SaveSystem::GetFloat("exp"), 1000);
    EXPECT_EQ(SaveSystem::GetVector2("pair"), Vec2(1, 2));
    EXPECT_EQ(SaveSystem::GetVector3("pair", Math::Up), Math::Up);
    EXPECT_EQ(SaveSystem::GetColor("pair"), Color::White);
    EXPECT_EQ(SaveSystem::GetString("missing"), "");

    // Beyond the 64-bit integer range of about 9.2e18, so the value survives only if it never
    // passes through a long.
    SaveSystem::SetFloat("far", 1e20f);
    EXPECT_EQ(SaveSystem::GetFloat("far"), 1e20f);
}

class DamagedProfile : public SaveStore, public testing::WithParamInterface<int> {};

// Runs once for each kind of damage. The value must come from the backup, and no backup may be
// made from this state, since that would overwrite the last good copy. After a successful save the
// profile is sound again and a backup is allowed.
TEST_P(DamagedProfile, FallsBackOnTheBackupAndNeverReplacesIt)
{
    // In order: an empty file, JSON cut inside the key "meat", bytes that are not text, an array
    // as root, a number in place of the items, nesting deep enough to exhaust the stack of a
    // recursive parser, and two well-formed objects that lack dataItems.
    const std::string damaged[] = {"",    GoodProfile.substr(0, 18),  "\xff\x01garbage",
                                   "[1]", R"({"dataItems":3})",       std::string(100'000, '['),
                                   "{}",  R"({"items":{"meat":"9"}})"};
    Files::Replace(profile, damaged[GetParam()]);
    Files::Replace(backup, GoodProfile);
    AllowError("Could not load save file: ");

    EXPECT_EQ(SaveSystem::GetInt("meat"), 7);
    EXPECT_FALSE(SaveSystem::CreateBackup());
    EXPECT_EQ(Files::Read(backup), GoodProfile);

    SaveSystem::SetInt("meat", 8);
    EXPECT_TRUE(SaveSystem::Save() && SaveSystem::CreateBackup());
    // The damaged bytes are kept unchanged beside the profile, so saving does not destroy what
    // might still be recovered.
    EXPECT_EQ(Files::Read(DataFolder() / "Profile.bin.corrupt"), damaged[GetParam()]);
}

// The end of the range is exclusive: indices 0 to 7 match the eight entries of the array, and both
// must grow together.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedProfile, testing::Range(0, 8));

// A profile without items is valid, so the backup is not consulted and meat stays missing. Yet the
// session may not replace the backup even after a coin has been saved, because the older copy may
// hold the player's real progress.
TEST_F(SaveStore, AnEmptyProfileLoadsEmptyButNeverReplacesTheBackup)
{
    Files::Replace(profile, R"({"dataItems":{}})");
    Files::Replace(backup, GoodProfile);
    EXPECT_FALSE(SaveSystem::HasKey("meat"));
    SaveSystem::SetInt("coins", 1);
    EXPECT_TRUE(SaveSystem::Save());
    EXPECT_FALSE(SaveSystem::CreateBackup());
    EXPECT_EQ(Files::Read(backup), GoodProfile);
    // A profile file existed, so this is no new game even though it held nothing.
    EXPECT_FALSE(SaveSystem::IsNewGame());
}

TEST_F(SaveStore, WhatIsNoRegularFileOrTooLargeIsADamagedProfile)
{
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that did
    // not look at the kind of file first would hang here.
    ASSERT_EQ(mkfifo(profile.c_str(), 0600), 0);
    Files::Replace(backup, GoodProfile);
    AllowError("Could not load save file: ");
    EXPECT_EQ(SaveSystem::GetInt("meat"), 7);
    EXPECT_FALSE(SaveSystem::CreateBackup());

    const Path zero = DataFolder() / "zero", huge = DataFolder() / "huge";
    // The device never reaches an end, so reading until the end would not return.
    std::filesystem::create_symlink("/dev/zero", zero);
    Files::Replace(huge, "{");
    // One byte over the limit is enough to be refused. Resizing sets the length without having to
    // write the content.
    std::filesystem::resize_file(huge, MaxSaveBytes + 1);
    for (const Path& file : {profile, zero, huge}) {
        EXPECT_FALSE(Files::Read(file, MaxSaveBytes)) << file;
        EXPECT_THROW(SerializatorJSON::LoadData(file), SaveReadError) << file;
        EXPECT_THROW(SerializatorBinary::LoadBinary(file), SaveReadError) << file;
    }
}

// Only a damaged profile falls back on the backup. A missing one means a fresh start, so a player
// who deleted it does not get the old progress back.
TEST_F(SaveStore, AMissingProfileIgnoresTheBackup)
{
    Files::Replace(backup, GoodProfile);
    EXPECT_FALSE(SaveSystem::HasKey("meat"));
}

TEST_F(SaveStore, AFailedWriteKeepsTheOldProfileAndIsReportedEvenWhenNothingChanged)
{
    Files::Replace(profile, GoodProfile);
    Files::FailWrites([](const Path&) { return true; });
    ExpectError("Could not write save file");
    // Nothing was changed before this call, yet the failure must show: a save does not report
    // success merely because there is nothing new.
    EXPECT_FALSE(SaveSystem::Save());

    SaveSystem::SetInt("meat", 8);
    EXPECT_FALSE(SaveSystem::Save());
    EXPECT_FALSE(SaveSystem::Import(R"({"dataItems":{"a":"b"}})"));
    // A successful import blocks later writes. A failed one must leave the block off, or the
    // session could no longer save although nothing was imported.
    EXPECT_FALSE(SerializatorJSON::BlockWriteToDisk);
    EXPECT_EQ(Files::Read(profile), GoodProfile);
    Files::FailWrites({});
}

// The refused empty import sets no block, so the good one after it goes through. From then on a
// second import is refused and a save leaves the file alone; otherwise the values still in memory
// would overwrite the imported profile.
TEST_F(SaveStore, AnImportBlocksEveryLaterWrite)
{
    EXPECT_FALSE(SaveSystem::Import(R"({"dataItems":{}})"));
    EXPECT_TRUE(SaveSystem::Import(GoodProfile));
    EXPECT_FALSE(SaveSystem::Import(R"({"dataItems":{"a":"b"}})"));
    SaveSystem::Save();
    EXPECT_EQ(Files::Read(profile), GoodProfile);
}

TEST_F(SaveStore, TheScrambledBinaryFormReadsBackAndRefusesACutFile)
{
    // Added before the first call into SaveSystem, so that the singleton loads with this
    // configuration.
    Content::AddFile("Singletons/SaveSystemSingleton.yaml",
                     "{asset: SaveSystem, m_Config: {m_SaveFormat: Binary, m_EncryptData: true}}");
    SaveSystem::SetString("key", "secret é");
    SaveSystem::Save();
    // Removes the key from memory only. The reload must then bring it back from the file, which
    // proves the round trip through the scrambled form.
    SaveSystem::DeleteKey("key");
    SaveSystem::Instance->ForceReloadData();
    EXPECT_EQ(SaveSystem::GetString("key"), "secret é");

    const std::string bytes = *Files::Read(profile);
    EXPECT_THAT(bytes, testing::AllOf(testing::HasSubstr("key"), testing::Not(testing::HasSubstr("secret"))));
    // Losing just the last byte must raise an error, not return a shortened set of values.
    Files::Replace(profile, bytes.substr(0, bytes.size() - 1));
    EXPECT_THROW(SerializatorBinary::LoadBinary(profile), SaveReadError);
}

TEST_F(SaveStore, TheScrambleHidesValuesOnDiskButNotKeys)
{
    Content::AddFile("Singletons/SaveSystemSingleton.yaml", "{asset: SaveSystem, m_Config: {m_EncryptData: true}}");
    SaveSystem::SetString("name", "Crab");
    // A negative number of 18 digits would show up rounded if it passed through a floating-point
    // type.
    SaveSystem::SetLong("ticks", -638'000'000'000'000'000);
    SaveSystem::Save();
    const std::string raw = SaveSystem::GetRawJson();
    EXPECT_THAT(raw, testing::AllOf(testing::HasSubstr(R"("name":")"), testing::HasSubstr(R"("ticks":")"),
                                    testing::Not(testing::HasSubstr("Crab")), testing::Not(testing::HasSubstr("638"))));
    // Without the reload the reads could be answered from memory and would not exercise the
    // unscrambling.
    SaveSystem::Instance->ForceReloadData();
    EXPECT_EQ(SaveSystem::GetString("name"), "Crab");
    EXPECT_EQ(SaveSystem::GetLong("ticks"), -638'000'000'000'000'000);
    EXPECT_EQ(SaveSystem::FindLong("ticks"), -638'000'000'000'000'000);
}

// The list in the configuration names the assets that get files, and the dictionary pairs each
// with the asset holding its defaults. With no file yet, Init copies level 3 from the default over
// the asset's own level 1.
TEST_F(SaveStore, AnAssetWithAFileOfItsOwnIsWrittenASecondOfGameTimeAfterTheLastRequest)
{
    Content::AddFile("Crab Log_Default.yaml", "{asset: PlayerDataTest, Level: 3}");
    Content::AddFile("Crab Log.yaml", "{asset: PlayerDataTest, Level: 1}");
    Content::AddFile("Stray Log.yaml", "{asset: PlayerDataTest, Level: 1}");
    Content::AddFile("Singletons/SaveSystemSingleton.yaml",
                     "{asset: SaveSystem, m_Config: {m_SaveDataScriptable: "
                     "[Crab Log]}, m_SDSDefaultDict: {Crab Log: Crab Log_Default}}");
    const Ref<PlayerDataTest> log = Assets::Load<PlayerDataTest>("Crab Log");
    SaveSystem::Init();
    EXPECT_EQ(log->Level, 3);
    const Path file = SaveSystem::GetPath(log);

    log->Level = 4;
    // Each request restarts the one-second wait. Requests fall at 0, 0.5 and 1.0 seconds, so at
    // 1.5 nothing is written; the write is due at 2.0 and the next advance ends at 2.1.
    for (int i = 0; i < 3; ++i) {
        log->Save();
        Advance(0.5);
    }
    EXPECT_FALSE(Files::Exists(file));
    Advance(0.6);
    EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr(R"("Level":4)")));

    // The delay counts game time: with the scale at 0 two seconds change nothing, and the write
    // follows once time runs again.
    Time::SetScale(0);
    log->Level = 5;
    log->Save();
    Advance(2);
    EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr(R"("Level":4)")));
    Time::SetScale(1);
    Advance(1.1);
    EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr(R"("Level":5)")));

    // This asset is not in the configured list, so neither form of Save creates a file for it.
    const Ref<PlayerDataTest> stray = Assets::Load<PlayerDataTest>("Stray Log");
    stray->Save(true);
    stray->Save();
    Advance(1.5);
    EXPECT_FALSE(Files::Exists(SaveSystem::GetPath(stray)));

    // An empty file and a damaged one both give the default.
    for (const std::string text : {"", "[1"}) {
        Files::Replace(file, text);
        // A value found in neither the file nor the default, so a load that changed nothing would
        // be noticed.
        log->Level = 9;
        AllowError("Could not load the save file of Crab Log");
        log->Load();
        EXPECT_EQ(log->Level, 3) << text;
    }
}

class SaveTransfer : public EngineTest {
protected:
    using Outcome = std::pair<bool, std::string>;

    SaveTransfer() { Settings::Set("saveTransfer.secret", "a test key"); }

    // Runs one transfer to its end by stepping frames until the callback has stored its result,
    // then checks that the busy flag was released. If no answer comes, the check fails and an
    // empty outcome is returned, so the caller can go on without reading an unset optional.
    template<class Operation>
    Outcome Await(Operation operation, const std::string& argument)
    {
        std::optional<Outcome> outcome;
        operation(argument, {Owner::Process(), [&](bool ok, const std::string& text) { outcome = Outcome(ok, text); }});
        EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
        EXPECT_FALSE(SaveSystemWebClient::IsBusy);
        return outcome.value_or(Outcome());
    }

    // Points the client at a host answered inside the process. A handler may build its own
    // response or pass the request on to Web::Route for the regular one.
    void AnswerWith(Web::Handler handler)
    {
        Settings::Set("saveTransfer.url", "https://saves.example.org/");
        Web::AnswerLocally("https://saves.example.org", handler);
    }
};

TEST_F(SaveTransfer, ACodeBringsTheSaveBackDespiteAWrongClock)
{
    int requests = 0;
    AnswerWith([&](const WebRequest& request) {
        ++requests;
        // Only the server's side sees the shifted clock; it is turned back before the client gets
        // the response, leaving the two an hour apart.
        Clock::Advance(TimeSpan::FromHours(1));
        const WebResponse response = Web::Route(request);
        Clock::Advance(TimeSpan::FromHours(-1));
        return response;
    });
    const auto [ok, code] = Await(SaveSystemWebClient::Export, GoodProfile);
    ASSERT_TRUE(ok) << code;
    EXPECT_EQ(Await(SaveSystemWebClient::Import, " " + Strings::ToLower(code)), Outcome(true, GoodProfile));
    // Two transfers take three requests: one extra to get over the clock difference, which the
    // client then need not settle again.
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(Await(SaveSystemWebClient::Import, "222222"), Outcome(false, "No save found for that code."));
    // It has the right length but not the right characters, so length alone does not make a code.
    EXPECT_EQ(Await(SaveSystemWebClient::Import, "../../"), Outcome(false, "Enter the 6-character save code."));
}

TEST_F(SaveTransfer, TheServerRefusesATamperedRequest)
{
    AnswerWith([](WebRequest request) {
        // The request is already signed when it arrives here, so a single added space makes the
        // body differ from what the signature covers.
        request.body += ' ';
        return Web::Route(request);
    });
    EXPECT_THAT(Await(SaveSystemWebClient::Export, GoodProfile).second, testing::HasSubstr("Check that Web Secret"));
}

TEST_F(SaveTransfer, EachFailureHasItsMessage)
{
    // A wait of 0 is shown as 1 second and a missing one as 60. The 404 here carries no error name
    // and gets the general message, unlike the save_not_found answer in the next test.
    const std::pair<WebResponse, std::string> cases[] = {
        {{200, "<html>"}, "could not be read"},         {{401, R"({"error":"clock_skew"})"}, "Check the device clock"},
        {{429, R"({"retryAfter":0})"}, "in 1 seconds"}, {{429, ""}, "in 60 seconds"},
        {{404, "{}"}, "Save server error (404)."},
    };
    for (const auto& [response, message] : cases) {
        AnswerWith([&](const WebRequest&) { return response; });
        EXPECT_THAT(Await(SaveSystemWebClient::Import, "222222"), testing::Pair(false, testing::HasSubstr(message)));
    }
    Settings::Set("saveTransfer.secret", "");
    EXPECT_THAT(Await(SaveSystemWebClient::Export, GoodProfile).second, testing::HasSubstr("not set up"));
}

TEST_F(SaveTransfer, OnlyWholeCodesAreAskedForAndAGetIsSignedOverNoBody)
{
    // The first five have six characters but contain O, I, L, 0 or 1, which are easily mistaken
    // for one another and belong to no code. The rest are too short, too long or blank.
    for (const std::string code : {"AB2C9O", "AB2C9I", "AB2C9L", "AB2C90", "AB2C91", "AB2C9", "AB2C9ZZ", "   "})
        EXPECT_EQ(SaveSystemWebClient::NormalizeCode(code), std::nullopt) << code;
    EXPECT_EQ(SaveSystemWebClient::NormalizeCode(" ab2c9z "), "AB2C9Z");

    std::optional<WebRequest> sent;
    AnswerWith([&](const WebRequest& request) {
        sent = request;
        return WebResponse{404, R"({"error":"save_not_found"})"};
    });
    EXPECT_EQ(Await(SaveSystemWebClient::Import, "ab2c9z"), Outcome(false, "No save found for that code."));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->UrlPath(), "/PELA/saves/AB2C9Z");
    EXPECT_EQ(sent->Header("Content-Type"), "");
    EXPECT_EQ(sent->timeout, 20);
    // Signing again with the timestamp that was sent must give the same result. The signature
    // covers the method, the path without the host, the timestamp and the body, which is empty for
    // a GET.
    EXPECT_EQ(sent->Header("X-Kes-Signature"), SaveSystemWebClient::Sign("a test key", "GET", "/PELA/saves/AB2C9Z",
                                                                         sent->Header("X-Kes-Timestamp"), ""));
}

// The weight -5 counts as 1, so the value 1 comes up with a chance of 1 / (3 + 1), or 500 times in
// 2000. The standard deviation is about 19, so the tolerance of 80 leaves room for chance. A new
// dictionary for each draw makes every draw a first one.
TEST(WeightedDictionary, AWeightBelowOneCountsAsOneFromTheFirstDraw)
{
    int light = 0;
    for (int i = 0; i < 2000; ++i)
        light += WeightedDictionary<int>{{0, 3}, {1, -5}}.GetRandom();
    EXPECT_NEAR(light, 500, 80);
    EXPECT_EQ(WeightedDictionary<int>().GetRandom(), 0);
}

} // namespace
} // namespace Kestra
