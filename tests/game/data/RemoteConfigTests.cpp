/*
 * Covers remote configuration from the parsing of one text up to the values the game reads.
 * RemoteDataType holds a default and an optional remote value, and the manager fills such values
 * from the store or from a local test set. The currency multipliers are then derived from one of
 * those texts. Tests that change a source call LoadRemoteValues() or ApplyRemoteConfig()
 * afterwards, since the readers see the result of the last load.
 */
#include "game/data/currencies/CurrencyMultipliers.h"
#include "game/data/remote/LocalRemoteConfigTestData.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "sdk/statics/DataBase.h"
#include "tests/game/data/DataTest.h"

using namespace Pelanor;
using Orvanta::Statics::DataBase;

namespace {

class RemoteValues : public DataTest {
protected:
    Ref<RemoteConfigManager> manager = Assets::Load<RemoteConfigManager>("Singletons/RemoteConfigManager");
    Ref<BannerAdRemoteConfigData> banner = Assets::Load<BannerAdRemoteConfigData>("Banner Config");
    // Read while the fixture is built, before a test loads remote values, so it can stand for the
    // default later.
    const int defaultLevel = banner->BannerAdMinXpRequired();
};

template<class T>
T Parsed(std::string_view text, T fallback)
{
    // The fallback goes in first, so whatever comes back after a text that does not parse is that
    // fallback.
    RemoteDataType<T> value;
    value.SetValue(fallback);
    value.SetRemoteValue(text);
    return value;
}

} // namespace

TEST(RemoteTexts, ThatDoNotParseLeaveTheDefault)
{
    // Numbers count as true unless they are zero, and the word is accepted in capitals and with
    // spaces around it. "yes" is not understood, so the default false stays.
    for (const auto& [text, value] : {std::pair{"1", true}, {"-3", true}, {" TRUE ", true}, {"yes", false}})
        EXPECT_EQ(Parsed(text, false), value) << text;
    EXPECT_FALSE(Parsed("0", true));
    // Whole numbers may have spaces around them but no fraction or thousands separator. 9999999999
    // is beyond 2147483647, the largest 32-bit int, and leaves the 4 as an empty text does.
    for (const auto& [text, value] : {std::pair{" -7 ", -7}, {"12.5", 4}, {"1,000", 4}, {"9999999999", 4}, {"", 4}})
        EXPECT_EQ(Parsed(text, 4), value) << text;
    // Unlike whole numbers, floats accept a thousands separator and an exponent.
    for (const auto& [text, value] : {std::pair{"1,000.5", 1000.5f}, {"2e2", 200}, {"half", 4}})
        EXPECT_EQ(Parsed(text, 4.f), value) << text;
}

TEST(RemoteTexts, ShowTheEffectiveValueInItsDefaultForm)
{
    RemoteDataType<bool> flag;
    flag.SetRemoteValue(" TRUE ");
    EXPECT_EQ(flag.GetValueAsString(), "True");
    flag.ResetRemoteValue();
    EXPECT_EQ(flag.GetValueAsString(), "False");
    RemoteDataType<int> number;
    number.SetRemoteValue("-7");
    EXPECT_EQ(number.GetValueAsString(), "-7");
    RemoteDataType<float> ratio;
    // The text is written again from the number rather than echoed, so "2e-3" comes out as
    // "0.002".
    for (const auto& [text, shown] : {std::pair{"0.1", "0.1"}, {"1,500.25", "1500.25"}, {"2e-3", "0.002"}}) {
        ratio.SetRemoteValue(text);
        EXPECT_EQ(ratio.GetValueAsString(), shown) << text;
    }
    RemoteDataType<std::string> json;
    json.SetRemoteValue(R"({"a": 1})");
    EXPECT_EQ(json.GetValueAsString(), R"({"a": 1})");
}

TEST_F(RemoteValues, AreLookedUpByKeyOnceTheyHaveARemoteKey)
{
    DataBase::AddRemoteConfig("depth", "9");
    RemoteDataType<int> depth;
    depth.Key = "depth";
    depth.SetValueFromRemote();
    // Still zero although the store holds a "depth" entry, because RemoteConfigKey has not been
    // set.
    EXPECT_EQ(depth.GetValue(), 0);
    // The content of this key does not take part in the look-up: the store has no "anything", and
    // the 9 is found under Key.
    depth.RemoteConfigKey = "anything";
    depth.SetValueFromRemote();
    EXPECT_EQ(depth.GetValue(), 9);
}

TEST_F(RemoteValues, AreaMultipliersFollowEachUpdate)
{
    // Each row gives a text and the multipliers expected for areas 2 and 3. A null entry is
    // skipped, the later of two entries for area 2 wins, and an entry for chapter 2 has no effect
    // on area 3 here. A text that is malformed in any of the ways below loses its default as well:
    // with "default": 2 and a broken list, both areas get 1, not 2.
    const auto table = Assets::Load<BaseRemoteConfigDataString>("Meat Area Multipliers");
    const struct {
        const char* json;
        float second, third;
    } cases[] = {
        {R"({"default": 1.5, "areaMultipliers": [{"areaNo": 2, "multiplier": 3}]})", 3, 1.5},
        {R"({"default": 2, "areaMultipliers": [)", 1, 1},
        {R"({"areaMultipliers": [{"areaNo": 2, "multiplier": 3}, null, {"areaNo": 2, "multiplier": 4},
                                 {"chapter": 2, "areaNo": 3, "multiplier": 5}]})",
         4, 1},
        {R"({"default": 2, "areaMultipliers": [{"areaNo": 2, "multiplier": "much"}]})", 1, 1},
        {"null", 1, 1},
        {"5", 1, 1},
        {R"({"default": 2, "areaMultipliers": 5})", 1, 1},
        {R"({"default": 2, "areaMultipliers": [7]})", 1, 1},
        {R"({"default": 2, "areaMultipliers": [{"areaNo": 2.5, "multiplier": 3}]})", 1, 1},
    };
    for (const auto& [json, second, third] : cases) {
        table->SetValue(json);
        manager->LoadRemoteValues();
        EXPECT_EQ(CurrencyManager::Instance->GetMeatMultiplierForArea(2), second) << json;
        EXPECT_EQ(CurrencyManager::Instance->GetMeatMultiplierForArea(3), third) << json;
    }
}

TEST_F(RemoteValues, AreaMultipliersWarnOfDuplicatesAndUnreadableTexts)
{
    const auto text = Assets::Load<BaseRemoteConfigDataString>("Meat Area Multipliers");
    // A configuration built by hand lets the test pass its own sink and collect the warnings.
    AreaBasedCurrencyMultiplierConfig config;
    config.m_RemoteConfig = text;
    std::vector<std::string> warnings;
    const Callback<const std::string&> sink{&listener,
                                            [&](const std::string& warning) { warnings.push_back(warning); }};

    text->SetValue(R"({"areaMultipliers": [{"areaNo": 2, "multiplier": 3}, {"areaNo": 2, "multiplier": 4}]})");
    config.ApplyRemoteConfig(sink);
    EXPECT_EQ(config.GetMultiplierForArea(1, 2), 4);
    text->SetValue("[1]");
    config.ApplyRemoteConfig(sink);
    EXPECT_EQ(config.GetMultiplierForArea(1, 2), 1);
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Duplicate currency multiplier config for chapter 1 area 2. The last value will be used.");
    EXPECT_TRUE(warnings[1].starts_with(
        "Failed to parse area-based currency multiplier config JSON. Falling back to multiplier 1. Payload: [1]\n"))
        << warnings[1];
}

TEST_F(RemoteValues, ALocalTestShutsOutTheStoreEvenWhenItsIndexIsWrong)
{
    DataBase::AddRemoteConfig("banner_min_xp", "77");
    manager->LoadRemoteValues();
    EXPECT_EQ(banner->BannerAdMinXpRequired().GetValue(), 77);
    // There is no usable test at index 99, yet choosing it is enough to shut out the 77 from the
    // store: the next load returns the default level.
    manager->SetLocalRemoteTestConfigValue(99, 1);
    EXPECT_EQ(OnDisk("LocalRemoteConfigTest"), "");
    manager->LoadRemoteValues();
    EXPECT_EQ(banner->BannerAdMinXpRequired().GetValue(), defaultLevel);

    manager->SetLocalRemoteTestConfigValue(0, 1);
    EXPECT_TRUE(banner->EnableBannerAd().GetValue());
    // Set 1 switches the banner on but leaves the required level alone.
    EXPECT_EQ(banner->BannerAdMinXpRequired().GetValue(), defaultLevel);
    EXPECT_EQ(OnDisk("LocalRemoteConfigTest_0"), "1");

    // Writes the choice straight into the save, so the load below has to read the set number from
    // there.
    SaveSystem::SetInt("LocalRemoteConfigTest_0", 2);
    manager->LoadRemoteValues();
    EXPECT_EQ(banner->BannerAdMinXpRequired().GetValue(), 3);

    // A set number that does not exist overrides nothing, and the banner falls back to being off.
    manager->SetLocalRemoteTestConfigValue(0, 99);
    EXPECT_FALSE(banner->EnableBannerAd().GetValue());
}

TEST(LocalTestSets, OverrideOnlyWithWrittenTextsAndRepairToTheListedKeys)
{
    const Ref<LocalRemoteConfigTestData> test = Assets::Create<LocalRemoteConfigTestData>();
    test->m_RemoteConfigDataFields = {{"a", {}}, {"b", {}}};
    test->AddNewItem();
    test->AddNewItem();
    // The first set has one blank text for "a" and two texts for "b". Blank counts as not written,
    // and the last text for a key wins after trimming, so the set yields the single override "6".
    test->TestDataSets[0].RemoteConfigDataList = {{{"a", {}}, "  "}, {{"b", {}}, " 5 "}, {{"b", {}}, "6"}};
    test->TestDataSets[1].RemoteConfigDataList[0].Value = "x";
    EXPECT_EQ(test->TestDataSets[1].Index, 2);

    // Sets are numbered from one, so with two sets 0, -1 and 3 all lie outside and give no
    // overrides.
    for (int index : {0, -1, 3}) {
        test->SetCurrentTestDataIndex(index);
        EXPECT_TRUE(test->GetCurrentTestDataSet().empty()) << index;
    }
    test->SetCurrentTestDataIndex(1);
    const auto overrides = test->GetCurrentTestDataSet();
    EXPECT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides.ValueOr("b"), "6");

    // The first set has a key twice; the second lacks a key the test now lists.
    test->m_RemoteConfigDataFields.push_back({"c", {}});
    Problems problems;
    test->Validate(problems);
    ASSERT_EQ(problems.errors.size(), 3u);
    EXPECT_EQ(problems.errors[0], "\"1\" has some mismatch with remote config fields");
    EXPECT_EQ(problems.errors[2], "Mismatch found!");

    // The listed keys are now "b" and "c". The repair drops the "a" row of the second set, keeps
    // "b" and adds "c" with an empty text.
    test->m_RemoteConfigDataFields.erase(test->m_RemoteConfigDataFields.begin());
    test->FixDataIntegrity();
    const auto& second = test->TestDataSets[1].RemoteConfigDataList;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].Key.GetKey(), "b");
    EXPECT_EQ(second[1].Key.GetKey(), "c");
    EXPECT_EQ(second[1].Value, "");
}
