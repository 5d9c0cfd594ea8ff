#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/ScratchFolder.h"

#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/play/RandomPlay.h"
#include "tests/support/GameTest.h"
#include <set>

namespace Pelanor {
namespace {

Json ProfileItems(const Path& folder)
{
    return Json::Parse(Files::Read(folder / "Profile.bin").value_or("")).value_or(Json())["dataItems"];
}

void CopyFolder(const Path& from, const Path& to)
{
    using enum std::filesystem::copy_options;
    for (const Path& entry : Files::List(to))
        ASSERT_TRUE(Files::Remove(entry));
    std::filesystem::copy(from, to, recursive | overwrite_existing);
}

class SaveDamage : public GameTest {
protected:
    /// The second chapter's preset, rich, after ten minutes of restless play: a profile with most of the game's keys.
    void PlayIntoTheLateGame()
    {
        options.seed = 7;
        Launch(Preset("Chapter 2"), [](Player& player) {
            WaitForControl(player);
            for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
                currency->AddToAccount(100'000);
            RandomPlay random(7);
            random.PlayFor(player, 10 * 60);
            RecoverSteering(player, "late_game");
        });
    }

    /// One quiet launch: control, a few seconds of standing still, and a clean quit. A save that lost its lessons'
    /// marks starts over with the opening, which taps get through.
    void LaunchQuietly(const std::function<void(Player&)>& check = {})
    {
        Launch([&](Player& player) {
            try {
                WaitForControl(player);
            } catch (const std::runtime_error&) {
                RecoverSteering(player, "quiet_launch");
            }
            player.Advance(3);
            if (check)
                check(player);
        });
    }

    Engine::ScratchFolder kept;
};

/// The ways a stored value goes bad, from the value it had.
struct Garbage {
    const char* name;
    std::string (*make)(const std::string& value);
};

const Garbage Garbages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"Text", [](const std::string&) { return std::string("seaweed"); }},
    {"Negative", [](const std::string&) { return std::string("-987654321"); }},
    {"Huge", [](const std::string&) { return std::string("98765432109876543210987654321"); }},
    {"CutJson",
     [](const std::string& value) {
         return value.size() > 2 && (value[0] == '{' || value[0] == '[') ? value.substr(0, value.size() / 2)
                                                                         : std::string(R"({"Version":1,"Entr)");
     }},
};

/// The keys in ten shards, so that each fits one test's time also under the sanitizers.
constexpr int GarbageShards = 10;

class GarbageSoak : public SaveDamage, public testing::WithParamInterface<int> {
protected:
    /// Launches on the late save with one key changed, or removed when there is no value; gives what it saved.
    Json LaunchWith(const std::string& key, const std::optional<std::string>& value)
    {
        CopyFolder(kept.path, DataFolder());
        Json profile = Json::Parse(Files::Read(DataFolder() / "Profile.bin").value()).value();
        if (value)
            profile["dataItems"][key] = *value;
        else if (!key.empty())
            profile["dataItems"].Remove(key);
        EXPECT_TRUE(Files::Replace(DataFolder() / "Profile.bin", profile.Dump()));
        fmt::print("{} {}\n", key, value ? Json(*value).Dump() : "removed");
        LaunchQuietly([&](Player& player) {
            EXPECT_EQ(player.Logged(LogLevel::Error, "xception"), 0) << key << " as " << value.value_or("nothing");
        });
        return ProfileItems(DataFolder());
    }
};

TEST_P(GarbageSoak, EachDamagedKeyOfALateSaveCostsNoMoreThanLosingIt)
{
    PlayIntoTheLateGame();
    ASSERT_NO_FATAL_FAILURE(CopyFolder(DataFolder(), kept.path));
    const Json late = ProfileItems(kept.path);
    ASSERT_GT(late.Size(), 150u);
    // Bad values may be reported; what must not happen is an exception, a crash or a game that never starts.
    beforeStart = [](Player& player) { player.AllowError(""); };

    // Keys that come out differently from two launches on the same save are not compared.
    const Json once = LaunchWith("", std::nullopt), twice = LaunchWith("", std::nullopt);
    std::set<std::string> unsteady;
    for (const auto& [key, value] : once.Members())
        if (!twice.Contains(key) || twice[key] != value)
            unsteady.insert(key);
    for (const auto& [key, value] : twice.Members())
        if (!once.Contains(key))
            unsteady.insert(key);

    // A bad value must cost no more than the value's loss: each other key keeps what it had, or becomes what it
    // becomes when the damaged key is missing altogether.
    std::vector<std::string> costly;
    int index = 0;
    for (const auto& [damaged, original] : late.Members()) {
        if (index++ % GarbageShards != GetParam() || HasFatalFailure())
            continue;
        const Json without = LaunchWith(damaged, std::nullopt);
        for (const Garbage& garbage : Garbages) {
            const Json after = LaunchWith(damaged, garbage.make(original.AsString()));
            std::vector<std::string> lost;
            const auto same = [](const Json& profile, const std::string& key, const Json* value) {
                return value ? profile.Contains(key) && profile[key] == *value : !profile.Contains(key);
            };
            for (const auto& [key, value] : once.Members()) {
                const Json* missing = without.Find(key);
                if (key != damaged && !unsteady.contains(key) && !same(after, key, &value) &&
                    !same(after, key, missing))
                    lost.push_back(fmt::format("{} ({} became {})", key, value.Dump(),
                                               after.Contains(key) ? after[key].Dump() : "nothing"));
            }
            if (!lost.empty())
                costly.push_back(fmt::format("{} in {} cost {}", garbage.name, damaged, Strings::Join(lost, ", ")));
        }
    }
    EXPECT_THAT(costly, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shards, GarbageSoak, testing::Range(0, GarbageShards));

using FullDiskSoak = SaveDamage;

TEST_F(FullDiskSoak, PlayGoesOnWhileNothingCanBeWrittenAndTheOldSaveStaysWhole)
{
    PlayIntoTheLateGame();
    Launch([&](Player& player) {
        WaitForControl(player);
        // Every writer reports the full disk as an error of its own; all of them say why.
        player.AllowError("No space left on device");
        const Path data = DataFolder();
        const std::optional<std::string> before = Files::Read(data / "Profile.bin");
        ASSERT_TRUE(before);
        Files::FailWrites([data](const Path& path) { return path.native().starts_with(data.native()); });
        RandomPlay random(11);
        for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
            currency->AddToAccount(1'000);
        random.PlayFor(player, 5 * 60);
        RecoverSteering(player, "full_disk");
        EXPECT_GT(player.Logged(LogLevel::Error, "Could not write save file"), 0);
        EXPECT_EQ(Files::Read(data / "Profile.bin"), before);
        // Once there is room again, the next save goes through.
        Files::FailWrites({});
        SaveSystem::SetInt("soak.room", 1);
        EXPECT_TRUE(SaveSystem::Save());
    });
    EXPECT_EQ(ProfileItems(DataFolder())["soak.room"], Json("1"));
    LaunchQuietly([](Player& player) { RecoverSteering(player, "after_full_disk"); });
}

const char* const Services[] = {"ads",          "headerBidding", "appOpenAds",  "consent",       "suite",
                                "design",       "testGroups",    "attribution", "audioFocus",    "advertisingId",
                                "remoteConfig", "social",        "crashLog",    "traces",        "account",
                                "testLab",      "metrics",       "downloads",   "notifications", "store"};

const std::set<std::string> UnaskedInPlay = {"audioFocus", "crashLog", "testLab", "metrics", "downloads"};

class StandInSoak : public SaveDamage, public testing::WithParamInterface<const char*> {};

TEST_P(StandInSoak, PlayGoesOnWithTheServiceAbsentOrFailing)
{
    const std::string service = GetParam();
    PlayIntoTheLateGame();
    for (const std::string state : {"absent", "failing"}) {
        const Json before = ProfileItems(DataFolder());
        WriteSettings(fmt::format("{}: {{state: {}}}", service, state));
        Launch([&](Player& player) {
            // A service that times out or refuses may be reported as an error; an exception may not.
            player.AllowError("");
            WaitForControl(player);
            RandomPlay random(13);
            random.PlayFor(player, 3 * 60);
            RecoverSteering(player, fmt::format("{}_{}", service, state));
            // Some are asked only on a crash, in a test lab, on another app's sound or for a pack not yet here.
            const bool asked =
                player.Logged(LogLevel::Warning, fmt::format("The service {} is {}", service, state)) > 0;
            if (UnaskedInPlay.contains(service))
                fmt::print("{} {}: {}\n", service, state, asked ? "asked" : "not asked in three minutes of play");
            else
                EXPECT_TRUE(asked) << "Nothing asked for " << service << " in three minutes of play";
            EXPECT_EQ(player.Logged(LogLevel::Error, "xception"), 0);
        });
        WriteSettings("");
        // Play may drop a finished deal's keys, but what was earned stays earned.
        const Json after = ProfileItems(DataFolder());
        ASSERT_GT(after.Size(), before.Size() * 9 / 10) << service << " " << state;
        for (const auto& [key, value] : before.Members())
            if (key.starts_with("cum_"))
                EXPECT_GE(Numbers::Parse<int64_t>(after[key].AsString()).value_or(-1),
                          Numbers::Parse<int64_t>(value.AsString()).value_or(0))
                    << service << " " << state << ": " << key;
        LaunchQuietly([&](Player& player) { RecoverSteering(player, fmt::format("after_{}_{}", service, state)); });
    }
}

INSTANTIATE_TEST_SUITE_P(Services, StandInSoak, testing::ValuesIn(Services),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Pelanor
