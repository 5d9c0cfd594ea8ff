#include "engine/platform/WebRequest.h"
#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

#include <csignal>

using namespace Engine;

namespace {

class WebRequests : public EngineTest {
protected:
    WebRequests()
    {
        Web::AddRoute("/echo", [](const WebRequest& request) {
            return WebResponse{.status = 200, .body = request.Query("say") + request.body, .delay = 2};
        });
    }

    WebResponse Await(const WebRequest& request)
    {
        const auto operation = request.Send();
        // Even a request that is bound to fail must not be done by the time Send returns, so
        // callers can rely on the answer coming later.
        EXPECT_FALSE(operation->IsDone);
        EXPECT_TRUE(StepUntil([&] { return operation->IsDone; }));
        return operation->Response;
    }

    WebRequest echo = WebRequest::Post(Web::LocalOrigin + "/echo?x=1&say=a%20b", "!");
};

TEST_F(WebRequests, AStandInAnswersAfterItsDelayOrFails)
{
    EXPECT_EQ(Await(echo).body, "a b!");
    EXPECT_NEAR(Time::Real(), 2, 0.05);
    EXPECT_EQ(Await(WebRequest::Get(Web::LocalOrigin + "/nothing")).error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(Await(WebRequest::Get("file:///etc/passwd")).GetResult(), WebResponse::Result::ConnectionError);

    // One second is less than the route's delay of two, so the request runs out of time before its
    // answer is due.
    echo.timeout = 1;
    EXPECT_TRUE(Await(echo).TimedOut());
    Settings::Set("network.reachable", false);
    EXPECT_EQ(Await(echo).error, "Cannot resolve destination host");
}

TEST_F(WebRequests, AbortingCallsBackOnceAndADeadOwnerHearsNothing)
{
    Lifetime kept, ended;
    std::vector<std::string> heard;
    const auto hear = [&](const WebResponse& response) { heard.push_back(response.error); };
    const auto aborted = echo.Send({&kept, hear});
    echo.Send({&ended, hear});
    // One of the two seconds of delay has passed, hence a progress of about one half.
    Advance(1);
    EXPECT_NEAR(aborted->Progress(), 0.5f, 0.02f);
    aborted->Abort();
    ended.RenewLifetime();
    // Goes well past the moment both answers were due, so a second call for the aborted request,
    // or one for the ended owner, would show up in the list.
    Advance(3);
    EXPECT_THAT(heard, testing::ElementsAre("Request aborted"));
}

TEST_F(WebRequests, ARoutineAwaitsItsAnswer)
{
    std::string body;
    Routines::Start(Owner::Process(), [&]() -> Routine { body = (co_await echo.Fetch()).body; });
    Advance(2.1);
    EXPECT_EQ(body, "a b!");
}

TEST_F(WebRequests, TheServerAnswersOnLoopbackUntilItIsStopped)
{
    Process server({"pelanor-server", "--port", "0", "--data-dir", DataFolder() / "server"});
    ASSERT_TRUE(server.WaitForOutput("Listening on ")) << server.Output();
    const std::string output = server.Output();
    // Cuts the address out of the announced line, with the port the system chose for port 0, and
    // trims the line break.
    const std::string origin = Strings::Trim(output.substr(output.find("http://")));

    const WebResponse health = Await(WebRequest::Get(origin + "/health"));
    EXPECT_EQ(health.body, "ok") << health.error;
    EXPECT_EQ(health.Header("content-type"), "text/plain");
    EXPECT_EQ(Await(WebRequest::Post(origin + "/nothing", "{}")).status, 404);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    // The server's process has ended by now, so nothing listens on that port and the connection
    // itself fails, with no status to read.
    EXPECT_EQ(Await(WebRequest::Get(origin + "/health")).GetResult(), WebResponse::Result::ConnectionError);
}

} // namespace
