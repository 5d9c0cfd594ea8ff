/*
 * Drives the OfferwallManager singleton through the same three requests twice, once before
 * Initialize and once after it. Callbacks append text to one shared list, so a single comparison
 * checks which of them ran, with what values and in what order. The log shows what reached the
 * adapter underneath.
 */
#include "sdk/ads/OfferwallManager.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

using Offerwall = EngineTest;

TEST_F(Offerwall, AsksBeforeConnectingOnlyWarnAndTheStandInPaysNothing)
{
    const Ref<OfferwallManager> wall = OfferwallManager::Instance();
    EXPECT_EQ(OfferwallManager::Instance(), wall);
    std::vector<std::string> calls;
    // The returned lambda copies what, because the parameter is gone by the time the callback
    // runs, but refers to calls, which lives until the test ends.
    const auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    const auto amount = [&](std::string what) {
        return [&calls, what](const std::string& currency, int value) {
            calls.push_back(fmt::format("{} {} {}", what, currency, value));
        };
    };
    const auto failed = [&](const std::string& text) { calls.push_back("failed " + text); };
    const auto request = [&] {
        wall->ShowOfferwall("wall", {Owner::Process(), note("dismissed")});
        wall->SetUserID("player", {Owner::Process(), note("user")}, {});
        wall->GetCurrencyBalance({Owner::Process(), amount("balance")}, {Owner::Process(), amount("spent")},
                                 {Owner::Process(), failed});
    };

    request();
    EXPECT_TRUE(calls.empty());
    // One warning for each of the three calls in request, while the list above stays empty: an
    // early request is dropped, not queued for later.
    EXPECT_EQ(Logged(LogLevel::Warning, "[OfferwallManager] Not initialized."), 3);
    EXPECT_FALSE(wall->IsConnected());

    wall->Initialize({Owner::Process(), note("connected")});
    EXPECT_TRUE(wall->IsConnected());
    EXPECT_FALSE(wall->IsShowing());
    request();
    // No time is advanced before this check, so each callback has already run inside its own call.
    // The first entry comes from Initialize, and the early requests add nothing.
    EXPECT_THAT(calls, testing::ElementsAre("connected", "dismissed", "user", "balance DummyCurrency 0",
                                            "spent DummyCurrency 0"));
    // A balance of nothing is reported as spent without asking to spend it.
    EXPECT_EQ(Logged("[DummyAdapter] SpendCurrency"), 0);
    EXPECT_EQ(Logged("[DummyAdapter] ShowOfferwall : wall"), 1);
}

} // namespace
