/*
 * Checks the rewarded ad offer from its rules up to its window. The plain tests feed
 * AdOfferController and CurrencyOfferData hand-made currencies and compare exact weights and
 * amounts. The launched tests bring up the offer, either by waiting for it after the tutorial or
 * by calling ShowAdOfferForCurrency, then go through button, window, ad and reward panel and look
 * at the balance. Others check the countdown's wording and the layout on two screen shapes.
 */
#include "engine/ui/RectTransform.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/shops/offers/AdOfferController.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using AdOffer = GameTest;

/// Three currencies that need nothing but a name to tell apart.
struct Money {
    // Meat may be offered at any time, gems need to be required by an upgrade, and pearls also
    // need level 5, which the player level of 3 in Situation does not reach. The map is keyed by
    // the addresses of this object's own members, so a copy would still point at the currencies of
    // the first.
    Money()
    {
        for (Currency* currency : {&meat, &gem, &pearl})
            currency->CurrencyName = "test";
        offers[&meat] = Offer(false, 1);
        offers[&gem] = Offer(true, 1);
        offers[&pearl] = Offer(true, 5);
    }
    static std::shared_ptr<CurrencyOfferDataForRV> Offer(bool required, int minLevel)
    {
        auto offer = std::make_shared<CurrencyOfferDataForRV>();
        offer->NeedToBeRequiredInUpgradeStat = required;
        offer->MinXPLevel = minLevel;
        return offer;
    }
    // The result points into this object, so the Money must outlive every situation made from it.
    AdOfferSituation Situation() { return {.Offers = &offers, .DefaultCurrency = &meat, .PlayerLevel = 3}; }

    Currency meat, gem, pearl;
    CurrencyOfferDict offers;
};

TEST(AdOfferChoice, WeighsNeedKillsSavingsAndRepetition)
{
    Money money;
    AdOfferSituation situation = money.Situation();
    situation.UpgradedWith = {&money.meat, &money.gem};
    // The flag beside the currency says the player is short of it.
    situation.NeededNext = {{&money.gem, true}};
    situation.DroppedByKills = {&money.meat};
    OrderedMap<Ref<Currency>, int> weights = AdOfferController::WeighCandidates(situation);
    EXPECT_EQ(weights.ValueOr(&money.meat), 5) << "free, and the default gains nothing from kills";
    EXPECT_EQ(weights.ValueOr(&money.gem), 20) << "upgraded with, needed next, and short of it";
    EXPECT_FALSE(weights.contains(&money.pearl)) << "its level is not reached";

    // The next offer, with gems just offered: they step aside, and meat gains for not being seen.
    situation.LastOffered = {&money.gem};
    situation.AppearedAtCount = {{&money.gem, 0}};
    // Gems appeared at count 0 and the count is now 1. Meat has no recorded appearance, and that
    // lifts it from 5 to 6.
    situation.CurrentCount = 1;
    weights = AdOfferController::WeighCandidates(situation);
    EXPECT_FALSE(weights.contains(&money.gem));
    EXPECT_EQ(weights.ValueOr(&money.meat), 6);

    // The default may come twice in a row, only lowered; savings stop at a currency without an offer.
    Currency unknown;
    // Starts over from a fresh situation, so needs and kills of the earlier rounds do not add to
    // these weights.
    situation = money.Situation();
    situation.LastOffered = {&money.meat};
    situation.SavedFor = {&money.gem, &unknown, &money.pearl};
    weights = AdOfferController::WeighCandidates(situation);
    EXPECT_EQ(weights.ValueOr(&money.meat), 5);
    EXPECT_EQ(weights.ValueOr(&money.gem), 10);
    EXPECT_FALSE(weights.contains(&money.pearl));

    // Nothing left at all: the default, at 10.
    money.offers[&money.meat]->NeedToBeRequiredInUpgradeStat = true;
    // Meat and gems now both have to be required and nothing requires them, and pearls fail on
    // level. The default is put back even so, which means the caller never gets an empty set to
    // choose from.
    weights = AdOfferController::WeighCandidates(money.Situation());
    EXPECT_EQ(weights.ValueOr(&money.meat), 10);
    EXPECT_EQ(weights.size(), 1u);
}

TEST(AdOfferAmount, FollowsEachRule)
{
    Currency meat;
    meat.TotalCumulativeAmount = 1000;
    CurrencyOfferData offer;
    struct Case {
        OfferType type;
        int max, maxValue;
        int64_t expected;
    };
    offer.Percentage = {0.1f, 0.3f};
    offer.FixedAmount = 7;
    offer.RemapMinXPLevel = 1;
    offer.RemapMaxXPLevel = 11;
    offer.RemapMinAmount = 10;
    offer.RemapMaxAmount = 110;
    // A MaxAmount of 150 cuts 200 down to 150, while -1 and 0 both mean no cap. With no
    // MaxValueForPercentage the upper rate applies: 0.3 * 1000 = 300. For the remap, level 6 is
    // halfway from 1 to 11, so the amount is halfway from 10 to 110, which is 60.
    for (const Case& c : {Case{OfferType::Fixed, -1, 0, 7},
                          {OfferType::Percentage, -1, 2000, 200},
                          {OfferType::Percentage, 150, 2000, 150},
                          {OfferType::Percentage, 0, 2000, 200},
                          {OfferType::Percentage, -1, 0, 300},
                          {OfferType::RemapWithXPLevel, -1, 0, 60}}) {
        // One offer serves all cases: these three fields change, and the rates, fixed amount and
        // remap range set above stay.
        offer.Type = c.type;
        offer.MaxAmount = c.max;
        offer.MaxValueForPercentage = c.maxValue;
        EXPECT_EQ(offer.GetAmount(meat, nullptr, nullptr, 6), c.expected) << EnumName(c.type) << " " << c.maxValue;
    }
}

TEST_F(AdOffer, ComesSeventySecondsAfterTheFirstLessons)
{
    Seed("SkipTicket_save_data", "1");
    StartInTutorial([](Player& player) {
        ASSERT_FALSE(TutorialManager::IsDone());
        // Raised by hand to start the wait without playing the lessons. The checks at 69 and 71
        // seconds then close in on seventy from both sides.
        TutorialManager::Instance->OnTutorialCompleted.Raise();
        player.Advance(69);
        EXPECT_FALSE(player.Sees("Ad Offer Button/Offer"));
        player.Advance(2);
        EXPECT_TRUE(player.Sees("Ad Offer Button/Offer"));
        player.Screenshot("ad_offer_button");
        player.Tap("Ad Offer Button/Offer");
        player.Advance(0.6);
        player.Screenshot("ad_offer_window");
        // Read before the ad is watched, so the reward is measured as a difference and the
        // starting balance does not matter.
        const int64_t meat = CurrencyManager::Instance->MeatCurrency->CurrencyInAccount();
        player.Tap("Ad Offer/Watch");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        EXPECT_EQ(CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(), meat + 60);
        EXPECT_TRUE(player.Sees("Ad Offer Button/Offer")) << "it can be taken again until its time is up";
        // Nothing more is tapped, so the offer has to run out by itself; 31 leaves a second over
        // its 30-second countdown.
        EXPECT_TRUE(player.StepUntil([&] { return !player.Sees("Ad Offer Button/Offer"); }, 31));
    });
}

TEST_F(AdOffer, EndlessSkipTicketsHideItOnceCollected)
{
    Seed("SkipTicket_save_data", "1");
    Start([](Player& player) {
        CurrencyManager::Instance->SkipKeyCurrency->SetAsInfinity();
        AdOfferController::Instance->ShowAdOfferForCurrency(CurrencyManager::Instance->MeatCurrency);
        player.Advance(1);
        player.Tap("Ad Offer Button/Offer");
        player.Advance(0.6);
        player.Tap("Ad Offer/Watch");
        player.Tap("Reward Panel/Collect", 5);
        // Two seconds is far less than the countdown, so the offer must have been ended by the
        // collection and not by running out.
        EXPECT_TRUE(player.StepUntil([&] { return !player.Sees("Ad Offer Button/Offer"); }, 2))
            << "with every ad skipped, one collection ends the offer";
    });
}

TEST_F(AdOffer, ItsCountdownKeepsTheWordForSecondsOfThePlayersLanguage)
{
    // The Arabic and German words begin with a narrow no-break space, which is part of the
    // expected text; in English the letter follows the number directly.
    for (const auto& [language, word] :
         {std::pair{"en", "s"}, std::pair{"ar", "\u202fث"}, std::pair{"de", "\u202fSek"}}) {
        SCOPED_TRACE(language);
        Seed("SkipTicket_save_data", "1");
        WriteSettings(fmt::format("device: {{language: {}}}\n", language));
        // A new launch for each language, after the settings are written, since the language is
        // set there and not switched during play.
        Start([&](Player& player) {
            AdOfferController::Instance->ShowAdOfferForCurrency(CurrencyManager::Instance->MeatCurrency);
            player.Advance(0.1);
            // A tenth of a second has passed and the label must still say 30, not 29.
            EXPECT_EQ(player.Reads("Ad Offer Button/Offer/Timer/Label"), fmt::format("30{}", word));
            player.Advance(5);
            const std::string later = player.Reads("Ad Offer Button/Offer/Timer/Label");
            EXPECT_NE(later, fmt::format("30{}", word)) << "it counts down";
            EXPECT_THAT(later, testing::EndsWith(word));
        });
    }
}

TEST_F(AdOffer, ItsCardAndBadgeStandClearOfTheObjectiveThePauseButtonAndTheSidebarOnBothPhoneShapes)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260)}) {
        SCOPED_TRACE(size.y);
        // Set before Start, so that the launch already opens at this size.
        options.size = size;
        Seed("SkipTicket_save_data", "1");
        // The rarer pearls' drawer moves the pause button down towards the offer.
        Seed("PearlCurrencyDrawerKey", "1");
        Start([](Player& player) {
            // Once the objective has slid in.
            player.Advance(2);
            AdOfferController::Instance->ShowAdOfferForCurrency(CurrencyManager::Instance->MeatCurrency);
            // Through its pop and a whole bounce.
            for (int frame = 0; frame < 40; ++frame) {
                // Forty steps of 0.05 cover two seconds. The first six, 0.3 seconds, are excused
                // for the pause button and the sidebar, but the objective's card is checked from
                // the first step.
                player.Advance(0.05);
                for (const char* neighbour : {"Quest List/Canvas/Body/Objective/Card", "Pause Button",
                                              "Right Sidebar/Column/Viewport/Buttons"}) {
                    // Its pop overshoots for a moment towards the pause button; once in place it keeps clear.
                    if (frame < 6 && neighbour != std::string_view("Quest List/Canvas/Body/Objective/Card"))
                        continue;
                    // Looked up again on every step, because the offer and its neighbours may
                    // still be moving.
                    const Rect other = RectOf(SceneObject::Find(neighbour))->ScreenRect();
                    // The badge is checked by its own rectangle, as the card's rectangle says
                    // nothing about a child that reaches past it.
                    for (const char* part :
                         {"Ad Offer Button/Canvas/Body/Zoom/Offer", "Ad Offer Button/Canvas/Body/Zoom/Offer/Ad"})
                        EXPECT_FALSE(RectOf(SceneObject::Find(part))->ScreenRect().Overlaps(other))
                            << part << " over " << neighbour;
                }
            }
        });
    }
}

TEST_F(AdOffer, AScrollOfferLetsThePlayerPickOneOfTheGroup)
{
    Seed("SkipTicket_save_data", "1");
    Start([](Player& player) {
        const Ref<Currency> boots = Assets::Load<Currency>("Scroll Boots Currency");
        const int64_t before = boots->CurrencyInAccount();
        // The offer is opened for the weapon scroll while the balance watched is that of the
        // boots, so the reward must follow the player's choice and not the currency that brought
        // up the offer.
        AdOfferController::Instance->ShowAdOfferForCurrency(Assets::Load<Currency>("Scroll Weapon Currency"));
        player.Advance(1);
        player.Tap("Ad Offer Button/Offer");
        player.Advance(0.6);
        // Choice 4 has to be the boots: reordering the group would send the 3 scrolls to another
        // balance.
        player.Tap("Ad Group Offer/Choice 4");
        player.Advance(0.5);
        player.Screenshot("ad_offer_group");
        player.Tap("Ad Group Offer/Watch");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        EXPECT_EQ(boots->CurrencyInAccount(), before + 3);
    });
}

} // namespace
} // namespace Pelanor
