#include "sdk/core/GSManager.h"

#include "engine/content/Content.h"
#include "engine/core/Encoding.h"
#include "sdk/core/App.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

using GSManagerTest = EngineTest;

TEST_F(GSManagerTest, OnlyTheTransportAndAJsonObjectDecideSuccess)
{
    static std::string s_Body;
    static int s_Status = 200;
    Web::AddRoute("/gs-test", [](const WebRequest&) { return WebResponse{.status = s_Status, .body = s_Body}; });

    struct Case {
        int status;
        const char* body;
        bool success;
        EGSResultCode code;
        const char* errorMessage;
    };
    const Case cases[] = {
        {200, R"({"code":422,"message":"bad","data":{"banned":true}})", true, EGSResultCode::RequestValidationFailed,
         ""},
        {200, R"({"code":201,"data":{"banned":true}})", true, EGSResultCode::UnknowError, ""},
        {200, R"([{"code":200}])", false, EGSResultCode::UnknowError, "Invalid JSON"},
        {200, "not json", false, EGSResultCode::UnknowError, "Invalid JSON"},
        {503, R"({"code":200})", false, EGSResultCode::UnknowError, "HTTP/1.1 503 Service Unavailable"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        s_Status = test.status;
        s_Body = test.body;
        std::optional<std::pair<bool, std::optional<GSResult>>> answer;
        const Lifetime caller;
        Routines::Start(&caller, GSManager::Co_CallA(Web::LocalOrigin + "/gs-test",
                                                     {&caller, [&](bool success, std::optional<GSResult> result) {
                                                          answer.emplace(success, std::move(result));
                                                      }}));
        Advance(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->first, test.success);
        ASSERT_TRUE(answer->second);
        EXPECT_EQ(answer->second->Code, test.code);
        EXPECT_THAT(answer->second->ErrorMessage, testing::StartsWith(test.errorMessage));
    }
}

TEST_F(GSManagerTest, TheReplyIsReadLeniently)
{
    const GSResult full = GSResult::FromJson(
        *Json::Parse(R"({"code":500,"message":"m","error_msg":"e","detail":"d","data":{"banned":false}})"));
    EXPECT_EQ(full.ToString(), "IsSuccess: False, Code: InternalServerError, Message: m, ErrorMessage: e, Detail: d");
    EXPECT_TRUE(full.Data.IsObject());

    const GSResult sparse = GSResult::FromJson(*Json::Parse(R"({"message":3,"data":[1]})"));
    EXPECT_EQ(sparse.Code, EGSResultCode::UnknowError);
    EXPECT_EQ(sparse.Message, "");
    EXPECT_FALSE(sparse.Data.IsObject());
    EXPECT_FALSE(GSResult::FromJson(Json()).IsSuccess());
}

TEST_F(GSManagerTest, TheBanFlagsAreTheNamedDataMembersOfAnyObjectReply)
{
    static std::string s_Url;
    Web::AddRoute("/ban-test/", [](const WebRequest& request) {
        s_Url = request.url;
        return WebResponse{.status = 200, .body = R"({"code":422,"data":{"banned":true,"multiBanned":true}})"};
    });
    // No name for the second member: it reads as false whatever the reply holds.
    Content::AddFile("Orvanta/GSSettings.yaml",
                     fmt::format("{{asset: GSSettings, _gsLU: {}, _ai: {}, _isBKey: {}}}",
                                 Encoding::ToBase64(Web::LocalOrigin), Encoding::ToBase64("ban-test/"),
                                 Encoding::ToBase64("banned")));
    InstantiateYaml("App: {enabled: false}");
    std::optional<std::tuple<bool, bool, bool>> answer;
    const Lifetime caller;
    GSManager::Instance().Init(
        {&caller, [&](bool success, bool banned, bool multiBanned) { answer.emplace(success, banned, multiBanned); }});
    Advance(1);
    EXPECT_EQ(answer, std::tuple(true, true, false));
    EXPECT_THAT(s_Url, testing::StartsWith(Web::LocalOrigin + "/ban-test/v1?user_id="));
    EXPECT_THAT(s_Url, testing::EndsWith("&device_os=Linux&ad_id=00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(Logged("isB: True, isMB: False"), 1);
}

} // namespace
