#include "services/StandIn.h"

#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace Services;

namespace {

using StandInTest = EngineTest;

constexpr StandIn Scores("scores");

TEST_F(StandInTest, SettingsMakeItSlowAbsentOrFailing)
{
    struct Case {
        const char* key;
        Json value;
        std::optional<bool> answer;
        int status;
    };
    // An empty answer means that no callback came within the wait, and status 0 that no response
    // arrived. Keys under "services" reach this service as well as its own keys do; a delay of 5
    // outlasts both the request's timeout of 1 and the wait of 2.
    const Case cases[] = {
        {"scores.delay", 0, true, 200},
        {"services.delay", 5, std::nullopt, 0},
        {"scores.state", "absent", std::nullopt, 0},
        {"services.state", "failing", false, 503},
        {"network.reachable", false, false, 0},
    };
    Web::AddRoute("/scores", [](const WebRequest&) { return Scores.Answer(WebResponse{.status = 200}); });
    WebRequest request = WebRequest::Get(Web::LocalOrigin + "/scores");
    request.timeout = 1;
    // Answers and timeouts must still arrive while the game is paused.
    Time::SetScale(0);

    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        Settings::Reload();
        Settings::Set(test.key, test.value);
        const Lifetime caller;
        std::optional<bool> answer;
        Scores.Answer({&caller, [&](bool worked) { answer = worked; }});
        // Stopping the caller's routines must not cancel the answer, since the cases below still
        // expect it.
        Routines::StopAll(&caller);
        const auto web = request.Send();
        // Even with a delay of 0 the callback may not run inside the call itself.
        EXPECT_FALSE(answer);
        Advance(2);
        EXPECT_EQ(answer, test.answer);
        EXPECT_TRUE(web->IsDone);
        EXPECT_EQ(web->Response.status, test.status);
    }
    // The slow answer falls due after its caller is gone.
    Advance(5);
    // Each trouble is told once, however often the service is asked.
    EXPECT_EQ(Logged(LogLevel::Warning, "The service scores is absent"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "The service scores is failing"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "The service scores is out of reach"), 1);
    // One warning each for absent, failing and out of reach makes three; slowness alone is not
    // reported.
    EXPECT_EQ(Logged(LogLevel::Warning, "The service scores"), 3);
}

TEST_F(StandInTest, RecordsOnlyWhileItWorks)
{
    EXPECT_TRUE(Scores.Record(Json::Object({{"score", 1}})));
    Settings::Set("scores.state", "failing");
    EXPECT_FALSE(Scores.Record(Json::Object({{"score", 2}})));
    EXPECT_FALSE(Scores.Record(Json::Object({{"score", 3}})));
    // Two refused records give a single warning, and neither is kept.
    EXPECT_EQ(Logged(LogLevel::Warning, "The service scores is failing; the game goes on without it"), 1);
    ASSERT_EQ(Scores.Records().size(), 1u);
    EXPECT_EQ(Scores.Records()[0]["score"].AsInt(), 1);
    EXPECT_TRUE(Files::Exists(DataFolder() / "scores.jsonl"));
}

TEST_F(StandInTest, ADiskThatFillsMidRecordCostsThatRecordOnly)
{
    ASSERT_TRUE(Scores.Record(Json::Object({{"score", 1}})));
    Files::FailWrites([](const Path& path) { return path.filename() == "scores.jsonl"; }, 10);
    EXPECT_FALSE(Scores.Record(Json::Object({{"score", 2}})));
    Files::FailWrites({});
    ASSERT_TRUE(Scores.Record(Json::Object({{"score", 3}})));

    std::vector<int> scores;
    for (const Json& record : Scores.Records())
        scores.push_back(record["score"].AsInt());
    // The record after the failed write must read back whole, so what was left of the broken one
    // may not run into it.
    EXPECT_EQ(scores, (std::vector{1, 3}));
    EXPECT_EQ(Logged(LogLevel::Warning, "No space left on device"), 1);
}

} // namespace
