/*
 * Covers the path of static data from JSON text to typed rows, and the separate cache of fetched
 * remote values. LoadTables runs the whole load as a program would, while other tests hand text
 * straight to Parse or decode a single row. Wide is a row with one field of each kind under test,
 * and Keys shows which rows a lookup holds and in what order.
 */
#include "sdk/statics/DataBase.h"

#include "engine/content/Content.h"
#include "sdk/statics/Helper.h"
#include "sdk/statics/RemoteValues.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;
using namespace Orvanta::Statics;

namespace {

using DataBaseTest = EngineTest;

ENGINE_ENUM(Side, Left = 1, Right = 2);

// Each default differs from what an absent field decodes to, so a field that decoding leaves
// untouched shows up in the comparison.
struct Wide : Data {
    bool flag = true;
    int count = 9;
    int64_t big = 9;
    float share = 9;
    Side side = Side::Left;
    std::string text = "old";
    FIELDS(key, flag, count, big, share, side, text)
};

bool LoadTables()
{
    bool succeeded = false;
    Helper::Init(std::make_unique<Parser>());
    // The result is read straight after Load returns, so a callback that had not run by then would
    // count as a failed load.
    Helper::Load({Owner::Process(), [&](bool result) { succeeded = result; }});
    return succeeded;
}

std::vector<std::string> Keys(DataBase::TYPE_BY by)
{
    std::vector<std::string> keys;
    for (const auto& row : DataBase::GetValues<Wide>(by))
        keys.push_back(row->key);
    return keys;
}

TEST_F(DataBaseTest, LoadsTheBuiltInTablesApartFromTheCache)
{
    ASSERT_TRUE(LoadTables());
    EXPECT_TRUE(DataBase::ContainsKey<Locale>("en"));
    // The fetched value goes to its own cache: the table row keeps "1" while GetRemoteConfigValue
    // answers "0". An empty key is not stored.
    DataBase::AddRemoteConfig("AOA_ENABLE", "0");
    DataBase::AddRemoteConfig("", "lost");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("AOA_ENABLE")->value, "1");
    EXPECT_EQ(DataBase::GetRemoteConfigValue("AOA_ENABLE"), "0");
    EXPECT_EQ(DataBase::GetRemoteConfigValue(""), std::nullopt);
    EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::ID).empty());
}

TEST_F(DataBaseTest, TheAdvertisingLayerReadsTheTableFirstThenTheFetchedValues)
{
    DataBase::Parse<RemoteConfig>(R"([{"key": 0}, {"key": "IS_ON", "value": "1"}, {"key": "IS_EMPTY"}])");
    DataBase::AddRemoteConfig("IS_ON", "0");
    DataBase::AddRemoteConfig("IS_NEW", "7");
    DataBase::AddRemoteConfig("IS_BLANK", "");
    // The table wins over a fetched value, so IS_ON is "1" and not "0". A table row without a
    // value still counts as present with an empty text, but a fetched empty text counts as absent.
    const struct {
        std::string_view key;
        std::optional<std::string> value;
    } cases[] = {
        {"IS_ON", "1"}, {"IS_EMPTY", ""}, {"IS_NEW", "7"}, {"IS_BLANK", std::nullopt}, {"IS_NONE", std::nullopt}};
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(RemoteValues::WithFetched::Find(key), value) << key;
        EXPECT_EQ(RemoteValues::WithFetched::Has(key), value.has_value()) << key;
    }
    EXPECT_EQ(RemoteValues::WithFetched::Int("IS_NEW"), 7);
    // Without WithFetched the lookup sees the table alone, and IS_NEW was merely fetched.
    EXPECT_FALSE(RemoteValues::Has("IS_NEW"));
}

TEST_F(DataBaseTest, SurvivesBadResources)
{
    Content::AddFile("text/statics/versions.json", "[oops");
    EXPECT_FALSE(LoadTables());

    // The version "3.7" selects the file numbered 3. Foo has no row type here, and its unreadable
    // file does not make the load fail.
    Content::AddFile("text/statics/versions.json", R"({"RemoteConfig": "3.7", "Locale": 8, "Foo": 1})");
    Content::AddFile("text/statics/RemoteConfig_3.json", R"([{"key": 0}])");
    Content::AddFile("text/statics/Foo_1.json", "oops");
    // The one row supplied for RemoteConfig yields no usable entry, so the table is reported as
    // empty, yet the load as a whole succeeds.
    ExpectError("Static - RemoteConfig이 비어있습니다.");
    EXPECT_TRUE(LoadTables());
    EXPECT_FALSE(DataBase::Get<Locale>("en"));
}

TEST_F(DataBaseTest, LaterRowsReplaceEarlierOnesInPlace)
{
    // The text "2" and the number 2 are the same id, so B takes A's place ahead of id 5, while A
    // can still be found by key. Id 0 is not filed by id and an empty key is not filed by key; the
    // bare 7 is skipped.
    DataBase::Parse<Wide>(R"([{"id": 0, "key": 0}, {"id": 2, "key": "A"}, 7, {"id": 5, "key": ""},
                              {"id": "2", "key": "B"}, {"id": 0, "key": "C"}])");
    EXPECT_THAT(Keys(DataBase::TYPE_BY::ID), testing::ElementsAre("B", ""));
    EXPECT_THAT(Keys(DataBase::TYPE_BY::KEY), testing::ElementsAre("A", "B", "C"));
}

TEST(RowDecoding, ReadsEveryFieldFromItsText)
{
    const auto decode = [](std::string_view json) {
        Wide row;
        StringExtensions::DecodeTo(*Json::Parse(json), row);
        return std::tuple(row.flag, row.count, row.big, row.share, static_cast<int>(row.side), row.text);
    };
    EXPECT_EQ(decode("{}"), std::tuple(false, 0, 0, 0, 0, ""));
    // Any digit is not read as a flag's number: the text "0" gives true here. "-2.9" is cut
    // towards zero to -2, the big value is 2^53 + 1, which a double cannot hold, "Left, Right"
    // combines 1 and 2 into 3, and 1.10 keeps its final zero as text.
    EXPECT_EQ(decode(R"({"flag": "0", "count": "-2.9", "big": 9007199254740993, "share": "1e3",
                         "side": "Left, Right", "text": 1.10})"),
              std::tuple(true, -2, 9007199254740993, 1000, 3, "1.10"));
    // Text that is no number gives 0 rather than an error, and "1,5" is not read as 1 or 1.5.
    EXPECT_EQ(decode(R"({"flag": "FALSE", "count": "x", "share": "1,5", "side": 2, "text": true})"),
              std::tuple(false, 0, 0, 0, 2, "true"));
}

} // namespace
