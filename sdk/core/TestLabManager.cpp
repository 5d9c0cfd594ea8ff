/*
 * Decides whether this installation runs a performance test, and starts it. `Initialize` launches
 * a routine that passes a series of gates: the app must be initialized, a remote value must switch
 * the test on, and the server must allow it, with its answer kept in the preferences for the day.
 * Only then are the remaining remote values read into a configuration and handed to `StartTest`,
 * which raises `IsRunning` and starts the `TestRunner` on the same scene object. The state flags
 * are static, and the runner reads `IsRunning` to know when it may begin.
 */
#include "sdk/core/TestLabManager.h"

#include "engine/content/Register.h"
#include "engine/core/Encoding.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "sdk/core/App.h"
#include "sdk/core/TestRunner.h"
#include "sdk/statics/RemoteValues.h"
#include "sdk/util/ObjectUtil.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {

constexpr float QueryTimeOut = 10;

// Anything else is false, so "yes" and "on" do not switch a setting on.
bool IsTrue(std::string_view text) { return text == "1" || Strings::EqualsIgnoreCase(text, "true"); }

// Each way of failing ends in `false`: no successful response, text that is not JSON, or JSON that
// is not an object. A test therefore needs a readable answer from the server.
Task<bool> AskWhetherTestingIsAllowed()
{
    // A remote address replaces the default one entirely, path included; the query string is added
    // to either.
    const std::string address = RemoteValues::Text("TESTLAB_CHECK_URL");
    WebRequest request = WebRequest::Get(fmt::format(
        "{}?packageName={}&gameVersion={}", address.empty() ? Services::ServerAddress() + "/testing-allowed" : address,
        Encoding::EscapeUrl(Application::Identifier), Encoding::EscapeUrl(Application::Version())));
    request.timeout = QueryTimeOut;
    Log::Info("[TestLab] Checking testing allowed: {}", request.url);
    const WebResponse response = co_await request.Fetch();
    if (!response.Succeeded()) {
        Log::Warning("[TestLab] Failed to check testing allowed: {}", response.error);
        co_return false;
    }

    Log::Info("[TestLab] Server response: {}", response.body);
    std::string error;
    const std::optional<Json> answer = Json::Parse(response.body, &error);
    // Two cases share this branch. Malformed text leaves `answer` empty and `error` filled, while
    // a body such as `[]` parses but has no fields to read.
    if (!answer || !answer->IsObject()) {
        Log::Warning(answer ? "[TestLab] Failed to parse server response, blocking test"
                            : "[TestLab] Error parsing server response: " + error);
        co_return false;
    }
    TestLabManager::TestingAllowedResponse read;
    FromJson(*answer, read);
    Log::Info("[TestLab] Testing allowed: {}, Reason: {}", read.allowed ? "True" : "False", read.reason);
    co_return read.allowed;
}

/// Asks at most once a day; a failed query counts as a no.
Task<bool> IsTestingAllowed()
{
    // Taken before the query, so an answer that arrives after midnight is stored under the day on
    // which it was asked, and the new day asks again.
    const std::string today = Clock::Now().ToString("yyyy-MM-dd");
    if (Preferences::GetString(TestLabManager::PREF_KEY_LAST_CHECK_DATE) == today) {
        const bool cached = Preferences::GetInt(TestLabManager::PREF_KEY_TESTING_ALLOWED) == 1;
        Log::Info("[TestLab] Using cached testing allowed status: {}", cached ? "True" : "False");
        co_return cached;
    }
    const bool allowed = co_await AskWhetherTestingIsAllowed();
    // A refusal and a failed query are both stored as 0, so neither is retried until the date
    // changes. To force a new query, the stored date must go, not just the stored answer.
    Preferences::SetInt(TestLabManager::PREF_KEY_TESTING_ALLOWED, allowed);
    Preferences::SetString(TestLabManager::PREF_KEY_LAST_CHECK_DATE, today);
    Preferences::Save();
    Log::Info("[TestLab] Cached testing allowed status: {} at {}", allowed ? "True" : "False", today);
    co_return allowed;
}

/// Nothing when a number cannot be read.
std::optional<TestConfiguration> ReadConfiguration()
{
    using Config = TestConfiguration;
    // Fields with no remote value keep their defaults. The output path is not among those read, so
    // a run started from here has an empty one and writes no output file.
    Config config = Config::CreateDefault();
    // Empty text counts as success and keeps the default; text that is no number leaves the field
    // alone and returns false, which makes the caller give up. For the duration, "" keeps 61, "5"
    // gives 5 and "abc" means no test at all.
    const auto readNumber = [&config](std::string_view key, float Config::* field) {
        const std::string text = RemoteValues::Text(key);
        const std::optional<float> number = text.empty() ? config.*field : Numbers::Parse<float>(text);
        if (number)
            config.*field = *number;
        return number.has_value();
    };
    if (!readNumber("TESTLAB_TEST_DURATION_MINUTES", &Config::testDurationMinutes))
        return std::nullopt;
    if (!RemoteValues::Text("TESTLAB_SCENARIO_NUMBER").empty())
        config.scenarioNumber = RemoteValues::Int("TESTLAB_SCENARIO_NUMBER");
    if (!readNumber("TESTLAB_SAVE_INTERVAL_SECONDS", &Config::saveIntervalSeconds) ||
        !readNumber("TESTLAB_FPS_DROP_THRESHOLD", &Config::fpsDropThreshold) ||
        !readNumber("TESTLAB_FPS_MEASUREMENT_INTERVAL", &Config::fpsMeasurementInterval))
        return std::nullopt;
    // Any text that is present decides the flag, so "0" or "no" turns off a default of true.
    for (const auto& [key, field] : {std::pair("TESTLAB_ENABLE_MEMORY_PROFILING", &Config::enableMemoryProfiling),
                                     {"TESTLAB_ENABLE_INTERMEDIATE_SAVES", &Config::enableIntermediateSaves}})
        if (const std::string text = RemoteValues::Text(key); !text.empty())
            config.*field = IsTrue(text);
    return config;
}

} // namespace

REGISTER(TestLabManager);

// `_instance` is set only in `OnCreate`. Until then the scene is searched first, so that a manager
// already placed there is used instead of making a second one.
Ref<TestLabManager> TestLabManager::Instance()
{
    if (_instance)
        return _instance;
    const Ref<TestLabManager> found = FindComponent<TestLabManager>();
    return found ? found : ObjectUtil::CreatePersistent<Self>();
}

bool TestLabManager::IsCloudTestLab()
{
    // The optional tells "not asked yet" from an answer of false, so a false answer is kept as
    // well.
    if (!_isCloudTestLab)
        _isCloudTestLab = Settings::GetString("device.cloudTestLab") == "true";
    return *_isCloudTestLab;
}

// The first manager wins. A later one destroys its whole scene object, with whatever else sits on
// it, and returns before it can replace `_instance`.
void TestLabManager::OnCreate()
{
    if (_instance)
        return Destroy(GetSceneObject());
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

// `IsInitialized` rises only at the end of the routine, after `StartTest`. A set-up that stopped
// at an earlier gate can thus be tried again by another call.
void TestLabManager::Initialize()
{
    if (!IsInitialized)
        StartRoutine(SetUpFromRemoteValues());
}

Routine TestLabManager::SetUpFromRemoteValues()
{
    co_await Until(App::IsInitialized);
    const std::string enabled = RemoteValues::Text("TESTLAB_ENABLED");
    if (enabled.empty())
        co_return Log::Info("[TestLab] TestLab mode initialized - TestEnabled is null or empty");
    Log::Info("[TestLab] TestLab mode initialized - TestEnabled: {}", enabled);
    // Tested before the server is asked, so installations without the switch send no query and
    // leave the stored answer untouched.
    if (!IsTrue(enabled))
        co_return;
    if (!co_await IsTestingAllowed())
        co_return Log::Info("[TestLab] TestLab mode - Testing not allowed by server (data collection completed)");

    Log::Info("[TestLab] TestLab mode - Testing allowed by server");
    if (const std::optional<TestConfiguration> configuration = ReadConfiguration()) {
        StartTest(*configuration);
        IsInitialized = true;
    }
}

void TestLabManager::StartTest(const TestConfiguration& configuration)
{
    if (!configuration.IsValid())
        return Log::Warning("[TestLabManager] 유효하지 않은 테스트 설정입니다.");
    // The runner's routine waits for this flag before it measures.
    IsRunning = true;
    StartRoutine(GetSceneObject()->GetOrAddComponent<TestRunner>()->RunPlayModeTests(configuration));
    Log::Info("[TestLabManager] 수동 테스트 시작: {}", configuration.ToString());
}

// Only lowers the flag. The runner looks at it once, just before its measuring loop, so a run
// still waiting there is held back while the flag is down.
void TestLabManager::StopTest()
{
    IsRunning = false;
    Log::Info("[TestLabManager] 테스트 중지됨");
}

} // namespace Orvanta
