/*
 * Runs the game to check currency that accrues while the player is away, from the saved ledger
 * through the controller to the popup and the timed label. A reconcile with a newer verified time
 * turns whole intervals into pending rewards or direct payments, and the popup's Collect button
 * pays out what is pending. The tests reach that state by minimising the game, by seeding the
 * ledger before the start, or by calling Reconcile with a chosen time. Most of them use the first
 * configured reward, whose tickets have a soft cap, and they empty the balance first where the cap
 * would otherwise cut the amounts.
 */
#include "engine/platform/WebRequest.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UIPanel.h"
#include "game/chests/welcome/TimedCurrencyLabelUI.h"
#include "game/chests/welcome/WelcomeBackRewardController.h"
#include "game/chests/welcome/WelcomeBackRewardUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationSettings.h"
#include "game/shops/ads/AdManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

// Adds nothing to GameTest but gives these tests a suite name of their own.
class WelcomeBackTest : public GameTest {};

// Turns the success flag and out parameter of TryGetRemainingTime into one optional, so a test can
// tell "no timer" from a timer that stands at zero.
static std::optional<TimeSpan> Remaining(WelcomeBackRewardController& controller, Ref<Currency> currency)
{
    TimeSpan left;
    return controller.TryGetRemainingTime(currency, left) ? std::optional(left) : std::nullopt;
}

TEST_F(WelcomeBackTest, ThirteenHoursAwayOfferTwoIntervalsOnce)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        // An empty balance leaves room under the cap for both periods; a fuller one would shrink
        // the offer.
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        player.Advance(3);
        // With an interval of six hours, 13 hours hold two whole periods and one hour of the
        // third.
        player.Minimise(13 * 3600);
        // The entrance starts with the popup at 0.65 of its size; the card pops, with sparkles, at 0.5 s.
        const Ref<Transform> popup = SceneObject::Find("Welcome Back")->GetTransform()->FindDescendant("Panel");
        // Waits for the entrance to begin, which shows as a scale below 0.9, so that the times
        // below count from there.
        ASSERT_TRUE(player.StepUntil([&] { return popup->LocalScale().x < 0.9f; }, 60));
        player.Advance(0.6);
        EXPECT_TRUE(popup->FindDescendant("Ticket Sparkle")) << "the card bursts into sparkles as it pops";
        player.Advance(4);
        // Showing the popup pays nothing; the tickets arrive only through Collect.
        EXPECT_EQ(tickets->CurrencyInAccount(), 0);
        player.Screenshot("welcome_back");

        player.Tap("Welcome Back/Collect");
        player.Advance(3);
        EXPECT_EQ(tickets->CurrencyInAccount(), 2);
        EXPECT_TRUE(controller->GetPendingRewards().empty());
        // One hour of the third period was already used up, so 6 - 1 = 5 hours remain. The
        // tolerance of 0.01 hours is 36 seconds and absorbs the time played since the return.
        EXPECT_NEAR(Remaining(*controller, tickets).value().TotalHours(), 5, 0.01);
        // A time even one tick before the last verified one is refused, so a clock set back cannot
        // earn the same hours again.
        EXPECT_FALSE(controller->Reconcile(controller->LastVerifiedUtc() - 1, true));
    });
}

TEST_F(WelcomeBackTest, AnAmountThatShrinksWhileShownReplaysTheEntranceAndTheCollectClosesOnce)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        // The popup has not opened yet, so the search must take in inactive objects as well.
        const Ref<WelcomeBackRewardUI> screen = FindComponent<WelcomeBackRewardUI>(Inactive::Include);
        int closed = 0;
        // Subscribed before the popup can open, so that no closing is missed; the count at the end
        // covers the whole test.
        screen->OnPopupClosed.Subscribe(controller, [&closed] { ++closed; });
        player.Advance(3);
        player.Minimise(13 * 3600);
        const Ref<Transform> popup = SceneObject::Find("Welcome Back")->GetTransform()->FindDescendant("Panel");
        ASSERT_TRUE(player.StepUntil([&] { return popup->LocalScale().x < 0.9f; }, 60));
        player.Advance(4);
        // The entrance has to be over by now, as the checks below tell a replayed entrance by the
        // button no longer taking taps.
        ASSERT_TRUE(player.CanTap("Welcome Back/Collect"));
        ASSERT_EQ(player.Reads("Welcome Back/Gifts/Claim Card/Amount"), "2");

        // A language change binds the cards again and, the entrance being over, shows the full amount at once.
        ASSERT_TRUE(LocalizationSettings::ChangeLocaleByCode("fr"));
        // No time is advanced between the language change and this check, so an amount still
        // counting up would be caught here.
        EXPECT_EQ(player.Reads("Welcome Back/Gifts/Claim Card/Amount"), "2");
        EXPECT_TRUE(player.CanTap("Welcome Back/Collect"));
        ASSERT_TRUE(LocalizationSettings::ChangeLocaleByCode("en"));

        // Only one more fits now, and the amounts on show are no longer the ones on offer.
        tickets->AddToAccount(tickets->SoftMaxAmount - 1);
        // Read without a step in between: the popup has to restart its entrance while the balance
        // change is being handled.
        EXPECT_LT(popup->LocalScale().x, 0.9f) << "the entrance plays again over the new amounts";
        EXPECT_FALSE(player.CanTap("Welcome Back/Collect"));
        player.Advance(4);
        player.Tap("Welcome Back/Collect");
        player.Advance(3);
        // The cap less one plus the single ticket still on offer makes exactly the cap; paying the
        // old amount of 2 would overshoot it.
        EXPECT_EQ(tickets->CurrencyInAccount(), tickets->SoftMaxAmount);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(player.Sees("Welcome Back/Collect"));
    });
}

TEST_F(WelcomeBackTest, TheTimedLabelShowsTheBalanceCapAndTimeToTheNextGrant)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        const Ref<SceneObject> object = InstantiateYaml("{prefab: welcome/timed_currency_label}");
        const Ref<TimedCurrencyLabelUI> label = object->GetComponent<TimedCurrencyLabelUI>();
        // Looks the child up by name on each call, so it reads the text as it is at that moment.
        const auto text = [&](const char* child) { return object->GetTransform()->Find(child)->GetComponent<Text>(); };
        label->SetCurrency(tickets);
        label->SetVisible(true);
        // Adding a whole cap fills the account whatever it held before.
        tickets->AddToAccount(tickets->SoftMaxAmount);
        player.Advance(1.5);
        EXPECT_FALSE(Remaining(*controller, tickets)) << "full, so no timer";
        int changes = 0;
        // Subscribed only once the account is full, so the count covers just the step from no
        // timer to a running one.
        controller->TimerAvailabilityChanged.Subscribe(object, [&changes] { ++changes; });
        // Emptying and then adding one gives a known balance of 1 without knowing what was there,
        // which the "1/cap" text below relies on.
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        tickets->AddToAccount(1);
        player.Advance(1.5);
        EXPECT_EQ(changes, 1) << "the timer started";
        // The countdown goes on for two more seconds, but the event speaks of a timer appearing or
        // going, not of its time changing.
        player.Advance(2);
        EXPECT_EQ(changes, 1) << "not on every tick";
        ASSERT_GT(tickets->SoftMaxAmount, 0);
        EXPECT_EQ(text("Amount")->GetText(), fmt::format("{} 1/{}", tickets->TMPSpriteText, tickets->SoftMaxAmount));

        // Below the cap a grant is on its way, counted down in hours past a day.
        const TimeSpan left = Remaining(*controller, tickets).value();
        EXPECT_TRUE(text("Timer")->GetSceneObject()->IsActiveInHierarchy());
        // The hours are the total, cut to a whole number, and not the hours within a day: 26.5
        // hours would read 26:30:00.
        EXPECT_EQ(text("Timer")->GetText(), fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()),
                                                        left.Minutes(), left.Seconds()));

        // A currency without a timer shows its bare balance and no timer.
        label->SetCurrency(CurrencyManager::Instance->MeatCurrency);
        player.Advance(0.2);
        EXPECT_FALSE(text("Timer")->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_FALSE(text("Amount")->GetText().empty());
        // The timer must stay hidden when the label itself is switched off.
        label->SetVisible(false);
        player.Advance(0.2);
        EXPECT_FALSE(text("Timer")->GetSceneObject()->IsActiveInHierarchy());
    });
}

TEST_F(WelcomeBackTest, WithoutAConfigurationNothingAccruesAndTheScreenClosesAtOnce)
{
    Start([](Player& player) {
        // Announced before the component is added, because adding it without a configuration is
        // what logs the error.
        player.ExpectError("[WelcomeBackReward] Reward configuration is missing.");
        const Ref<WelcomeBackRewardController> bare =
            SceneObject::Create("Bare Timer")->AddComponent<WelcomeBackRewardController>();
        EXPECT_FALSE(bare->IsEnabled());
        EXPECT_TRUE(bare->Rewards().empty());
        // A controller without a configuration does not count as running, so callers have to be
        // ready for null here.
        EXPECT_EQ(WelcomeBackRewardController::Running(), nullptr);

        const Ref<WelcomeBackRewardUI> screen = FindComponent<WelcomeBackRewardUI>(Inactive::Include);
        int closed = 0;
        screen->OnPopupClosed.Subscribe(bare, [&closed] { ++closed; });
        EXPECT_FALSE(screen->IsAvailableNow());
        // Opened although it is not available: the popup must still report that it closed, or a
        // listener waiting for that would wait forever.
        screen->ShowPopup();
        // Checked before any time passes, so the closing has to happen within ShowPopup.
        EXPECT_EQ(closed, 1);
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Welcome Back/Collect"));
    });
}

TEST_F(WelcomeBackTest, NullStatesAndGrantsAreLeftOutAndAFarCheckpointNeverOverflows)
{
    // The checkpoint lies 807 ticks below the largest 64-bit value, while the interval is
    // 216,000,000,000 ticks, or six hours. Their plain sum would overflow. The null entry and the
    // null grant must be skipped without losing the good entry beside them, and the grant with a
    // target of 0 has nothing to pay.
    Seed("WelcomeBackReward_State",
         R"({"Version":1,"VerifiedUtc":1,"Entries":{"dungeon":null,"research":{"Checkpoint":9223372036854775000,)"
         R"("Interval":216000000000,"Pending":3}},"Grants":[null,{"Id":"research","CumulativeTarget":0}]})");
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        player.Advance(3);
        const std::vector<PendingReward> pending = controller->GetPendingRewards();
        // Only the readable entry gives a reward, and its saved amount of 3 comes through although
        // its checkpoint lies far ahead.
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].Amount, 3);
        // The far checkpoint saturates instead of wrapping round into the past.
        const std::optional<TimeSpan> wait = Remaining(*controller, tickets);
        ASSERT_TRUE(wait.has_value());
        EXPECT_GT(wait->TotalHours(), 24 * 365);

        // The label counts no further than 99 hours.
        const Ref<SceneObject> object = InstantiateYaml("{prefab: welcome/timed_currency_label}");
        object->GetComponent<TimedCurrencyLabelUI>()->SetCurrency(tickets);
        object->GetComponent<TimedCurrencyLabelUI>()->SetVisible(true);
        player.Step();
        // Only the hours are held at 99; the minutes and seconds are still those of the real
        // remaining time.
        EXPECT_EQ(object->GetTransform()->Find("Timer")->GetComponent<Text>()->GetText(),
                  fmt::format("99:{:02}:{:02}", wait->Minutes(), wait->Seconds()));
    });
}

TEST_F(WelcomeBackTest, SavedTextThatIsNoLedgerWarnsAndStartsFresh)
{
    Start([](Player& player) {
        constexpr std::string_view warning = "[WelcomeBackReward] Invalid saved state; starting a fresh ledger.";
        // One saved text and whether loading it has to log the warning.
        struct Case {
            std::string_view text;
            bool warns;
        };
        // Broken JSON, a top level that is no object and members of the wrong type each warn. Null
        // members, an unknown member and a bare null are accepted without a word.
        for (const Case& c :
             {Case{"{\"Version\":1,", true}, Case{"[1,2]", true}, Case{"7", true}, Case{"\"ledger\"", true},
              Case{R"({"VerifiedUtc":"5"})", true}, Case{R"({"Entries":[]})", true}, Case{R"({"Grants":[7]})", true},
              Case{R"({"Entries":{"research":{"Pending":"3"}}})", true},
              Case{R"({"Entries":null,"Grants":null,"Later":1})", false}, Case{"null", false}, Case{"", false}}) {
            // The log keeps the warnings of earlier cases, so each case compares counts from
            // before and after.
            const int before = player.Logged(LogLevel::Warning, warning);
            // Saved before the controller is created, since that is when it reads its state.
            SaveSystem::SetString(WelcomeBackRewardController::StateKey, std::string(c.text));
            const Ref<SceneObject> object =
                InstantiateYaml("{WelcomeBackRewardController: {m_Config: Timed Currencies}}");
            const Ref<WelcomeBackRewardController> fresh = object->GetComponent<WelcomeBackRewardController>();
            EXPECT_EQ(player.Logged(LogLevel::Warning, warning) - before, c.warns ? 1 : 0) << c.text;
            // Holds for the cases without a warning too: none of them carries a verified time or a
            // pending amount.
            EXPECT_EQ(fresh->LastVerifiedUtc(), 0) << c.text;
            EXPECT_TRUE(fresh->GetPendingRewards().empty()) << c.text;
            // Removes this case's controller and lets a step pass, so that it is gone before the
            // next case writes its state.
            Destroy(object);
            player.Step();
        }
    });
}

TEST_F(WelcomeBackTest, GrantsLeftInTheLedgerArePaidUpToTheirTargetOnceAndThenStruckOff)
{
    // Two grants towards one total and one of an entry since removed: each pays only what its target still lacks.
    Seed("WelcomeBackReward_State",
         R"({"Version":1,"VerifiedUtc":1,"Entries":{},"Grants":[{"Id":"research","CumulativeTarget":2,)"
         R"("Source":"timed_currency_active"},{"Id":"research","CumulativeTarget":1,"Source":"timed_currency_active"},)"
         R"({"Id":"gone","CumulativeTarget":5,"Source":"timed_currency_active"}]})");
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        player.Advance(1);
        // The first grant brings the total up to its target of 2, and the second, with a target of
        // 1, finds that already reached. Adding the targets up would give 3, and the 5 of the
        // removed entry must not reach the tickets either.
        EXPECT_EQ(tickets->TotalCumulativeAmount, 2);
        // The grant of the removed entry has to leave the ledger as well, or it would be looked at
        // again on each start.
        EXPECT_NE(SaveSystem::GetString("WelcomeBackReward_State").find(R"("Grants":[])"), std::string::npos)
            << SaveSystem::GetString("WelcomeBackReward_State");
    });
}

TEST_F(WelcomeBackTest, AChangedIntervalPaysItsOldPeriodsFirstAndPeriodsWithoutRoomAreSpent)
{
    // A ledger from far ahead, so that the clock's own time is refused and only these reconciles count.
    constexpr int64_t far = 662'000'000'000'000'000, hour = 36'000'000'000;
    // The last verified time and the checkpoint both start at far, and the saved interval is three
    // hours where the configuration says six.
    Seed("WelcomeBackReward_State",
         fmt::format(R"({{"Version":1,"VerifiedUtc":{0},"Entries":{{"research":{{"Checkpoint":{0},"Interval":{1},)"
                     R"("Pending":0}}}},"Grants":[]}})",
                     far, 3 * hour));
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        int changes = 0;
        controller->Changed.Subscribe(controller, [&changes] { ++changes; });
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        // Matches the entry as it is written to the save, so it depends on the order of the
        // members; the interval must be the configured six hours each time.
        const auto saved = [](int64_t checkpoint, int64_t pending) {
            return testing::HasSubstr(fmt::format(R"("research":{{"Checkpoint":{},"Interval":{},"Pending":{}}})",
                                                  checkpoint, 6 * hour, pending));
        };

        // Two whole periods of the old three hours are owed; then the configured six hours start afresh.
        ASSERT_TRUE(controller->Reconcile(far + 7 * hour, true));
        EXPECT_THAT(SaveSystem::GetString(WelcomeBackRewardController::StateKey), saved(far + 7 * hour, 2));
        EXPECT_EQ(changes, 1);

        // At the cap a period still passes, and what it brought is lost.
        tickets->AddToAccount(tickets->SoftMaxAmount);
        ASSERT_GE(tickets->CurrencyInAccount(), tickets->SoftMaxAmount);
        // Six hours later one new period is complete. The checkpoint moves on, but the pending
        // amount stays at 2 and Changed is not raised.
        ASSERT_TRUE(controller->Reconcile(far + 13 * hour, true));
        EXPECT_THAT(SaveSystem::GetString(WelcomeBackRewardController::StateKey), saved(far + 13 * hour, 2));
        EXPECT_EQ(changes, 1);

        // With room again, a period that ends while playing is paid at once and leaves the pending amount alone.
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        // False stands for time spent playing, so the period from hour 13 to hour 19 goes straight
        // into the account.
        ASSERT_TRUE(controller->Reconcile(far + 19 * hour, false));
        EXPECT_EQ(tickets->CurrencyInAccount(), 1);
        EXPECT_THAT(SaveSystem::GetString(WelcomeBackRewardController::StateKey), saved(far + 19 * hour, 2));
        EXPECT_EQ(changes, 2);
    });
}

TEST_F(WelcomeBackTest, AClaimMustMatchTheLedgerAndPendingShrinksToTheRoomLeft)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        // Kept as a reference because claims name an entry by its address.
        const TimedCurrencyRewardEntry& entry = controller->Rewards()[0];
        const Ref<Currency> tickets = entry.Currency();
        const int64_t each = entry.m_Reward->GetRewardAmount();
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        player.Advance(3);
        // Thirteen hours at six hours a period make two periods, each worth one reward amount.
        ASSERT_TRUE(controller->Reconcile(controller->LastVerifiedUtc() + TimeSpan::FromHours(13).ticks, true));
        const std::vector<PendingReward> pending = controller->GetPendingRewards();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].Amount, 2 * each);

        // Equal in content but at another address, so a claim that points to it must be refused.
        const TimedCurrencyRewardEntry copy = entry;
        // In turn: an empty claim, one more than is pending, the same entry listed twice although
        // the sum would fit, an entry that is not the controller's own, and an amount of zero.
        for (const std::vector<PendingReward>& wrong : {std::vector<PendingReward>{},
                                                        {{&entry, 2 * each + 1}},
                                                        {{&entry, each}, {&entry, each}},
                                                        {{&copy, each}},
                                                        {{&entry, 0}}})
            EXPECT_FALSE(controller->AcknowledgeClaim(wrong)) << wrong.size();
        EXPECT_EQ(controller->GetPendingRewards(), pending) << "refusals change nothing";

        // The balance grew meanwhile: only what still fits under the cap is offered, and kept.
        ASSERT_GT(tickets->SoftMaxAmount, each);
        // Leaves room for exactly one reward amount, so the pending two are cut to one.
        tickets->AddToAccount(tickets->SoftMaxAmount - each);
        ASSERT_EQ(controller->GetPendingRewards().size(), 1u);
        EXPECT_EQ(controller->GetPendingRewards()[0].Amount, each);
        // The cut is written to the ledger too, so the lost part does not come back if the balance
        // falls again.
        EXPECT_THAT(SaveSystem::GetString(WelcomeBackRewardController::StateKey),
                    testing::HasSubstr(fmt::format("\"Pending\":{}", each)));
        // The claim now matches the reduced amount, and taking it leaves nothing pending.
        EXPECT_TRUE(controller->AcknowledgeClaim({{&entry, each}}));
        EXPECT_TRUE(controller->GetPendingRewards().empty());
    });
}

TEST_F(WelcomeBackTest, APlainWebAddressIsRefusedForTheTime)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller =
            InstantiateYaml("{WelcomeBackRewardController: {m_Config: Timed Currencies, m_ServerTimeUrl: "
                            "\"http://time.example/cdn-cgi/trace\", m_RetrySeconds: 30}}")
                ->GetComponent<WelcomeBackRewardController>();
        // Two seconds are far fewer than the 30 before a retry, so exactly one warning can be due.
        player.Advance(2);
        EXPECT_EQ(player.Logged(LogLevel::Warning, "[WelcomeBackReward] Server time requires an HTTPS URL."), 1)
            << "once, then it waits before trying again";
        // Without a verified server time there is no countdown to show.
        EXPECT_FALSE(Remaining(*controller, controller->Rewards()[0].Currency()));
    });
}

TEST_F(WelcomeBackTest, TheServerClockTakesOnlyFreshDatesAndAnchorsAtTheMiddleOfTheRequest)
{
    Start([](Player& player) {
        const int64_t second = TimeSpan::TicksPerSecond;
        // Writes the time as an HTTP Date header, which carries whole seconds only; any fraction
        // of a second is lost.
        const auto dateAt = [](int64_t ticks) {
            return DateTime{ticks}.ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT";
        };
        // An hour past the present, cut to a whole second so that it survives the trip through the
        // Date header unchanged.
        const int64_t ahead = (Clock::UtcNow().ticks / second + 3600) * second;
        // An Age above zero marks an answer that a cache has held for a while, so its date is old
        // by an unknown amount and is refused.
        const WebResponse cached = {.status = 200, .headers = {{"Date", dateAt(ahead)}, {"Age", "5"}}};
        std::vector<std::string> asked;
        WebResponse answer = cached;
        // Hands out the planned answer once and puts the refused one back in its place, so retries
        // that come in between cannot set the clock.
        Web::AnswerLocally("https://time.test/", [&](const WebRequest& request) {
            asked.push_back(request.url);
            return std::exchange(answer, cached);
        });
        const auto spawn = [](std::string_view url) {
            return InstantiateYaml(fmt::format("{{WelcomeBackRewardController: {{m_Config: Timed Currencies, "
                                               "m_ServerTimeUrl: \"{}\", m_RetrySeconds: 1}}}}",
                                               url))
                ->GetComponent<WelcomeBackRewardController>();
        };
        // Each request carries a fresh 32-digit value after "?" or, behind a query, after "&".
        const Ref<WelcomeBackRewardController> other = spawn("https://time.test/trace?zone=utc");
        const Ref<WelcomeBackRewardController> controller = spawn("https://time.test/trace");
        // Both controllers must have asked before one is removed; from then on every request
        // counted belongs to the other.
        ASSERT_TRUE(player.StepUntil([&] { return asked.size() == 2; }, 3));
        Destroy(other->GetSceneObject());
        EXPECT_THAT(asked, testing::UnorderedElementsAre(
                               testing::MatchesRegex("https://time\\.test/trace\\?zone=utc&clock=[0-9a-f]{32}"),
                               testing::MatchesRegex("https://time\\.test/trace\\?clock=[0-9a-f]{32}")));
        EXPECT_NE(asked[0].substr(asked[0].size() - 32), asked[1].substr(asked[1].size() - 32));
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        // With room under the cap, a missing timer below can only mean that no server time was
        // accepted.
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        // The last verified time lies half a second past a whole one, so a whole-second date can be just behind it.
        const int64_t verified = (controller->LastVerifiedUtc() / second + 1) * second + second / 2;
        ASSERT_TRUE(controller->Reconcile(verified, false));

        // Sets the answer for the next request and waits until that request has been made. The
        // handling of the answer comes after that, so callers step on before they check.
        const auto answerNext = [&](WebResponse next) {
            answer = std::move(next);
            const size_t count = asked.size();
            return player.StepUntil([&] { return asked.size() > count; }, 3);
        };
        struct Refusal {
            const char* why;
            WebResponse answer;
        };
        // Every refusal has to leave both the verified time and the missing timers as they were,
        // which lets the cases share one controller.
        for (const Refusal& refusal : {
                 Refusal{"served from a cache", cached},
                 Refusal{"a second and a half behind",
                         {.status = 200, .headers = {{"Date", dateAt(verified - 3 * second / 2)}}}},
                 Refusal{"no readable date", {.status = 200, .headers = {{"Date", "yesterday"}}}},
                 Refusal{"a failed request", {.status = 503, .headers = {{"Date", dateAt(ahead)}}}},
             }) {
            ASSERT_TRUE(answerNext(refusal.answer)) << refusal.why;
            player.Step(3);
            EXPECT_EQ(controller->LastVerifiedUtc(), verified) << refusal.why;
            EXPECT_FALSE(Remaining(*controller, tickets)) << refusal.why;
        }

        // Leaving the game while the answer is on its way drops it.
        ASSERT_TRUE(answerNext({.status = 200, .headers = {{"Date", dateAt(ahead)}}, .delay = 2}));
        player.Minimise(0.5);
        player.Advance(2.5);
        EXPECT_EQ(controller->LastVerifiedUtc(), verified) << "the aborted answer set no time";

        // Half a second behind is lifted to the last verified time, and the timers show at once.
        ASSERT_TRUE(answerNext({.status = 200, .headers = {{"Date", dateAt(verified - second / 2)}, {"Age", "0"}}}));
        player.Step(2);
        EXPECT_TRUE(Remaining(*controller, tickets));
        // The clock counts on at once from the anchor, by the request's half-time.
        EXPECT_GE(controller->LastVerifiedUtc(), verified);
        EXPECT_LT(controller->LastVerifiedUtc(), verified + second / 4);

        // A two-second request anchors at its middle: on arrival the clock already reads a second past the date.
        player.Minimise(0.1);
        answer = {.status = 200, .headers = {{"Date", dateAt(ahead)}}, .delay = 2};
        ASSERT_TRUE(player.StepUntil([&] { return controller->LastVerifiedUtc() >= ahead; }, 5));
        // The date is taken to hold at the middle of the two-second request, so one second has
        // passed since then when the answer arrives.
        EXPECT_NEAR(static_cast<double>(controller->LastVerifiedUtc() - ahead) / second, 1, 0.05);
        // Takes the handler away before the test's local variables go, since it captures them by
        // reference.
        Web::AnswerLocally("https://time.test/", {});
    });
}

TEST_F(WelcomeBackTest, FreedAfterTheAdsServiceItStillTakesItselfOffTheBlockingPanels)
{
    Start([](Player& player) {
        // Unloading every scene may free the ads service before the screen.
        Destroy(AdManager::Instance->GetSceneObject());
        player.Step();
        Destroy(SceneObject::Find("Welcome Back"));
        player.Step();
        // A panel freed but still listed would be read here; the sanitizer build catches that.
        EXPECT_FALSE(UIPanel::IsAnyBlockingPanelShown());
    });
}
