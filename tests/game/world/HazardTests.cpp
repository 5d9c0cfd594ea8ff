/*
 * Checks how exposure to cold and heat builds up, hurts and is relieved, how the meters show it,
 * and what reaches the shaders. The Hazards tests run the game: those that walk the crab load
 * chapter 2, wait for control, and measure the change in exposure over one second at chosen
 * places. The meter test raises the controller's events by hand instead, so exact readings can be
 * checked. The HazardRules tests need no player; they build definitions and relief sources from
 * YAML and question them directly.
 */
#include "engine/content/Content.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/screens/DungeonHubUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/hazards/BonfireHeatShaderData.h"
#include "game/world/hazards/HazardDefinition.h"
#include "game/world/hazards/HazardMeterUI.h"
#include "game/world/hazards/HazardReliefSources.h"
#include "game/world/hazards/PlayerHazardController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Hazards = GameTest;

TEST_F(Hazards, ColdBuildsUpAndHurtsABonfireLowersItAndLeavingEndsIt)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        // Gives the net change over one second, with its sign: positive while the hazard builds,
        // negative where relief outweighs it. It moves the game's time on, so each call also
        // changes the state that the next one starts from.
        const auto changeInASecond = [&] {
            const float before = hazards->Exposure();
            player.Advance(1);
            return hazards->Exposure() - before;
        };
        // The starting place lies outside the cold, so nothing at all may build up there; hence an
        // exact zero and no tolerance.
        EXPECT_EQ(changeInASecond(), 0);

        player.WalkTo({-1, 0, 4});
        int ticks = 0;
        // Declared after the counter and so destroyed before it. The subscription is tied to this
        // object, and its handler writes to the counter by reference.
        const Lifetime watching;
        hazards->GetComponent<HealthComponent>()->DamageEvent.Subscribe(&watching, [&](int, auto) { ++ticks; });
        EXPECT_NEAR(changeInASecond(), 4, 0.2);
        player.Advance(4);
        // One second from the measurement and four more make five, at about one hit a second. The
        // margin of one allows for where in its interval the first hit falls.
        EXPECT_NEAR(ticks, 5, 1);

        player.WalkTo({2, 0, 8});
        // Beside the fire the same cold that added 4 a second now nets -6.
        EXPECT_NEAR(changeInASecond(), -6, 0.2);
        // The fire lowers the exposure but does not end the hazard, so the cold meter has to stay
        // up here; it goes only once the crab walks out.
        EXPECT_TRUE(player.Sees("Cold Meter/Bar"));
        EXPECT_FALSE(player.Sees("Heat Meter/Bar"));
        player.Screenshot("cold");

        player.WalkTo({0, 0, -2});
        player.Advance(1);
        EXPECT_FALSE(hazards->CurrentHazard());
        EXPECT_FALSE(player.Sees("Cold Meter/Bar"));
    });
}

// A revive on the spot keeps the fire's warmth; a respawn after death lets go of it until the crab walks in again.
TEST_F(Hazards, ARespawnStartsTheColdAgainAndOnlyADeathLetsGoOfTheFire)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        const Ref<ReviveHandler> revives = hazards->GetComponent<PlayerEntity>()->ReviveHandler();
        const auto changeInASecond = [&] {
            const float before = hazards->Exposure();
            player.Advance(1);
            return hazards->Exposure() - before;
        };

        player.WalkTo({-1, 0, 4});
        // Twelve seconds at about 4 each come to some 48, enough to leave level 0 so that the
        // reset below has something to undo.
        player.Advance(12);
        ASSERT_GE(hazards->CurrentLevel(), 1);
        const Ref<HazardDefinitionBase> cold = hazards->CurrentHazard();
        // False stands for a respawn after death and true for a revive on the spot, as the two
        // raises beside the fire show.
        revives->OnPlayerRespawn.Raise(false);
        EXPECT_EQ(hazards->Exposure(), 0);
        EXPECT_EQ(hazards->CurrentLevel(), 0);
        // The event is raised without moving the crab, so it still stands in the cold: exposure
        // and level start again from nought, but the hazard stays the same.
        EXPECT_EQ(hazards->CurrentHazard(), cold);
        EXPECT_NEAR(changeInASecond(), 4, 0.2);

        player.WalkTo({2, 0, 8});
        player.Advance(2);
        revives->OnPlayerRespawn.Raise(true);
        // With the fire kept, its pull holds the exposure at its floor of nought. Had the fire
        // been let go, the cold would have added about 4.
        EXPECT_NEAR(changeInASecond(), 0, 0.01);
        revives->OnPlayerRespawn.Raise(false);
        // The crab has not moved, yet the cold builds at its full rate: the fire was let go and
        // counts again only after a fresh entry.
        EXPECT_NEAR(changeInASecond(), 4, 0.2);
    });
}

TEST_F(Hazards, TheColdWaitsWhileAMenuHoldsTheCrabAndADownedCrabStartsNoRun)
{
    // The hub is opened and tickets are supplied up front, so that neither can be what keeps the
    // run from starting at the end.
    Seed("Dungeon_HubUnlocked", "1");
    Seed("DungeonTicket_save_data", "9");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        const Ref<HealthComponent> health = hazards->GetComponent<HealthComponent>();
        player.WalkTo({-1, 0, 4});
        player.Advance(2);
        // Exposure has to be above nought first, or standing still under the menu would look the
        // same as never having begun.
        ASSERT_GT(hazards->Exposure(), 0);

        Ref<DungeonLevel> deep;
        for (const Ref<DungeonLevel>& dungeon : DungeonManager::Instance->Dungeons())
            if (dungeon->Name() == "Ember Deep")
                deep = dungeon;
        ASSERT_TRUE(deep);
        // The popup must be loaded before its instance is used on the next line.
        ASSERT_TRUE(PopupButtonLoader::EnsurePopup<DungeonHubUI>());
        DungeonHubUI::Instance()->Open(deep, DungeonHubOpenSource::Entrance);
        // The baseline is taken a second after opening, once the menu has hold of the crab, so
        // that any build-up during the opening is not counted against it.
        player.Advance(1);
        const float exposure = hazards->Exposure();
        const float hp = health->HealthPercentage();
        player.Advance(60);
        EXPECT_FLOAT_EQ(hazards->Exposure(), exposure);
        // Health may rise during the minute but not fall, so this compares with at least and not
        // with equality.
        EXPECT_GE(health->HealthPercentage(), hp);

        DungeonHubUI::Instance()->Close();
        player.Advance(2);
        // Time has to run again after closing, going on from the held value and not from nought.
        EXPECT_GT(hazards->Exposure(), exposure);

        Ref<Entity>(hazards->GetComponent<PlayerEntity>())->SetAsDead(true);
        DungeonManager::Instance->EnterDungeon(deep, 0, true);
        player.Advance(3);
        // The refusal must leave nothing half done: no download offered, no dungeon entered, and
        // the manager still free to switch.
        EXPECT_FALSE(player.CanTap("Download Popup/Action"));
        EXPECT_FALSE(LevelManager::Instance->IsInDungeon());
        EXPECT_TRUE(DungeonManager::Instance->CanSwitch());
    });
}

TEST_F(Hazards, ChapterTwosWallsHoldASmallCrabBack)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        EXPECT_FALSE(player.TryWalkTo({0, 0, 30}, 1, 20));
        // Failing to arrive is not enough, as the crab might have got through and stopped later.
        // Area 2 is centred on z 44 with its pass 22 before it, so z 22 is the line it may not
        // cross.
        EXPECT_LT(player.Position().z, 22);
        player.Screenshot("chapter2_wall");
    });
}

TEST_F(Hazards, HeatBuildsInTheFlatsAndShadeAndTheSpringCoolIt)
{
    // The walk below goes through a pass, and a new crab is held back by the walls.
    Seed("Experience_save_data", "5000000");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        const auto changeInASecond = [&] {
            const float before = hazards->Exposure();
            player.Advance(1);
            return hazards->Exposure() - before;
        };

        // Lands short of area 4's pass at z 110 (132 - 22) and walks through it, because the
        // current area changes when the crab leaves a wall's detector and not by position alone.
        Teleport(player, {0, 0, 104});
        player.WalkTo({0, 0, 117});
        EXPECT_EQ(AreaDetectorManager::Instance->CurrentArea.AreaNumber, 4);
        EXPECT_NEAR(changeInASecond(), 2, 0.2);
        // Twenty seconds at about 2 each build up some 40, so the shade has enough to take away at
        // -8 a second without reaching nought.
        player.Advance(20);
        EXPECT_TRUE(player.Sees("Heat Meter/Bar"));
        EXPECT_FALSE(player.Sees("Cold Meter/Bar"));
        player.Screenshot("heat");

        player.WalkTo({-4, 0, 126}, 0.5);
        EXPECT_NEAR(changeInASecond(), -8, 0.3);
        player.Screenshot("heat_shade");

        player.WalkTo({-2, 0, 140});
        // Back in the open to warm up again: ten seconds at about 2 give 20. The spring takes 18
        // in a second, and with less in store the exposure would hit nought and the measured rate
        // would come out too small.
        player.Advance(10);
        player.WalkTo({-8, 0, 144}, 0.8);
        EXPECT_NEAR(changeInASecond(), -18, 0.5);
        player.Screenshot("heat_spring");
    });
}

TEST_F(Hazards, TheMeterReadsBetweenItsPointsAndHoldsTheLastBeyondThem)
{
    Start([](Player& player) {
        const Ref<PlayerHazardController> hazards = FindComponent<PlayerHazardController>();
        const Ref<HazardDefinitionBase> heat = Assets::Load<HeatHazardDefinition>("Heat Hazard");
        // The word is taken from the game's own texts, so the expected labels hold in whatever
        // language is active.
        const std::string lvl = LocalizationManager::Instance->CommonFields.Lvl.Get();
        // Hidden meters are read too.
        const auto label = [](std::string_view meter, std::string_view path) {
            for (const Ref<HazardMeterUI>& each : FindComponents<HazardMeterUI>(Inactive::Include))
                if (each->GetSceneObject()->Name() == meter)
                    return each->GetTransform()->FindDescendant(path)->GetComponent<Text>()->GetText();
            // An unknown meter gives an empty text, which fails the comparison with a readable
            // message instead of stopping the run.
            return std::string();
        };
        // The hazard goes first: it tells the meters whose exposure follows, and the heat meter
        // answers only to its own kind.
        hazards->OnHazardChanged.Raise(heat);
        // The heat meter's points: (0, 30, 1), (40, 42, 2), (80, 54, 3), (100, 60, 3).
        const std::tuple<float, std::string_view, int> cases[] = {{0, "30°", 1},  {20, "36°", 1},  {40, "42°", 2},
                                                                  {60, "48°", 2}, {100, "60°", 3}, {120, "60°", 3}};
        // Between two points the degrees are interpolated while the level stays that of the lower
        // point. Exposure 20 is halfway from 0 to 40, so 30 + 12 / 2 = 36 at level 1; 60 is
        // halfway to 80, so 48 at level 2. Past 100 both stay at the last point.
        for (const auto& [exposure, shown, level] : cases) {
            hazards->OnExposureChanged.Raise(exposure);
            EXPECT_EQ(label("Heat Meter", "Label"), shown) << exposure;
            EXPECT_EQ(label("Heat Meter", "Level"), fmt::format("{} {}", lvl, level)) << exposure;
        }
        // The labels follow an event at once, but the bars need time to come and go, hence the
        // wait before looking for them.
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Heat Meter/Bar"));
        // The cold meter shows only its own hazard, and reads nought meanwhile.
        EXPECT_FALSE(player.Sees("Cold Meter/Bar"));
        EXPECT_EQ(label("Cold Meter", "Level"), lvl + " 0");
        hazards->OnHazardChanged.Raise(nullptr);
        // With no hazard the level falls back to nought at once, although the last exposure raised
        // was 120.
        EXPECT_EQ(label("Heat Meter", "Level"), lvl + " 0");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Heat Meter/Bar"));
    });
}

using HazardRules = EngineTest;

TEST_F(HazardRules, ReliefMatchesItsKindOfHazard)
{
    // A second heat definition, so that relief for heat of any sort can be told from relief for
    // one particular asset.
    Content::AddFile("t/Dry Heat.yaml", "asset: HeatHazardDefinition");
    const Ref<HazardDefinitionBase> heat = Assets::Load<HeatHazardDefinition>("Heat Hazard");
    const Ref<HazardDefinitionBase> dry = Assets::Load<HeatHazardDefinition>("t/Dry Heat");
    const Ref<HazardDefinitionBase> cold = Assets::Load<ColdHazardDefinition>("Cold Hazard");
    // Wraps one component in an object that also has a collider. Doubled braces are format's way
    // to write single ones, so the first call yields {SphereCollider: {}, HeatReliefSource: {}}.
    const auto source = [](std::string_view yaml) {
        return InstantiateYaml(fmt::format("{{SphereCollider: {{}}, {}}}", yaml))
            ->GetComponent<HazardReliefSourceBase>();
    };
    const Ref<HazardReliefSourceBase> anyShade = source("HeatReliefSource: {}");
    const Ref<HazardReliefSourceBase> oneShade = source("HeatReliefSource: {m_HeatHazardDefinition: Heat Hazard}");
    const Ref<HazardReliefSourceBase> fire = source("BonfireReliefSource: {}");
    // A heat source with no definition set relieves both heats; one that names a definition
    // relieves that asset alone. Neither helps against cold, and the fire does the reverse.
    const std::tuple<Ref<HazardReliefSourceBase>, Ref<HazardDefinitionBase>, bool> cases[] = {
        {anyShade, heat, true}, {anyShade, dry, true},   {anyShade, cold, false}, {oneShade, heat, true},
        {oneShade, dry, false}, {oneShade, cold, false}, {fire, cold, true},      {fire, heat, false},
    };
    for (const auto& [relief, hazard, relieves] : cases)
        EXPECT_EQ(relief->CanRelieve(hazard), relieves) << relief->GetSceneObject()->Name() << " / " << hazard->Name();
}

TEST_F(HazardRules, TheRowInForceIsTheHighestThresholdReachedAndTheFirstOfEqualOnes)
{
    // The values are out of range on purpose: a maximum of 0, an interval of 0.02 and a level of
    // -2. Two rows share the threshold 30 to show which of them wins.
    Content::AddFile("t/Levels.yaml", R"(asset: HeatHazardDefinition
m_MaxExposure: 0
m_DamageTickInterval: 0.02
m_Levels:
  - {m_Level: 1, m_ExposureThreshold: 0, m_DamagePerTick: 0}
  - {m_Level: -2, m_ExposureThreshold: 30, m_DamagePerTick: 3}
  - {m_Level: 5, m_ExposureThreshold: 30, m_DamagePerTick: 9}
  - {m_Level: 3, m_ExposureThreshold: 70, m_DamagePerTick: 7})");
    const Ref<HazardDefinitionBase> hazard = Assets::Load<HeatHazardDefinition>("t/Levels");
    // The limits are applied on reading: a maximum of 0 comes back as 1, and an interval of 0.02
    // as 0.1.
    EXPECT_EQ(hazard->MaxExposure(), 1);
    EXPECT_FLOAT_EQ(hazard->DamageTickInterval(), 0.1f);
    // A threshold counts as soon as it is reached: 29.9 still gives the first row and 30 the
    // second. Of the two rows at 30 the earlier holds, so damage is 3 and not 9, and its level
    // reads 2. Below the first threshold there is no row, hence level 0 and no damage.
    const std::tuple<float, int, int> cases[] = {{-1, 0, 0}, {0, 1, 0},  {29.9f, 1, 0},
                                                 {30, 2, 3}, {69, 2, 3}, {70, 3, 7}};
    for (const auto& [exposure, level, damage] : cases) {
        EXPECT_EQ(hazard->GetLevel(exposure), level) << exposure;
        EXPECT_EQ(hazard->GetDamagePerTick(exposure), damage) << exposure;
    }
}

TEST_F(HazardRules, LitBonfiresReachTheShadersTenAtMost)
{
    // Reads the count and the flag afresh at each call, so the same check serves before, during
    // and after the changes.
    const auto globals = [] {
        return std::pair(Rendering::Globals.GetFloat("_ColorSourceCount"),
                         Rendering::Globals.GetFloat("_UseCachedGlobalSourceDistance"));
    };
    const Ref<BonfireReliefSource> first = InstantiateYaml("{SphereCollider: {}, BonfireReliefSource: {m_Radius: 1}}")
                                               ->GetComponent<BonfireReliefSource>();
    first->SetLit(true);
    // Lighting a fire that is already lit must not enter it twice; the count below stays at 1.
    first->SetLit(true);
    EXPECT_EQ(globals(), std::pair(1.0f, 1.0f));
    // The bounds are the lower corner and the size: from -7, 14 units wide, which puts the fire at
    // the origin in the middle.
    EXPECT_EQ(Rendering::Globals.GetVector("_CachedGlobalSourceDistanceBounds"), Vec4(-7, -7, 14, 14));
    const Ref<Texture> mask = Rendering::Globals.GetTexture("_CachedGlobalSourceDistanceTex");
    EXPECT_EQ(mask->Name(), "Bonfire Cached Global Source Distance");
    // The mask holds signed distances to the fire's rim, negative inside. Its pixels are raw
    // bytes, so the float is copied out, from the offset of row times width plus column.
    const auto distanceAt = [&](int row, int column) {
        float value = 0;
        std::memcpy(&value, &mask->Pixels()[sizeof(float) * (row * BonfireHeatShaderData::MaskSize + column)],
                    sizeof value);
        return value;
    };
    // Pixel 255.5 is the centre, 7 units from either edge; one unit is 511 / 14 pixels.
    EXPECT_NEAR(distanceAt(255, 255), -1, 0.05f);
    // One unit is 36.5 pixels, and 292 - 255.5 = 36.5, so this is one unit out, right on the rim
    // of the fire of radius 1. Column 511 is 7 units out and so 6 beyond the rim.
    EXPECT_NEAR(distanceAt(255, 292), 0, 0.05f);
    EXPECT_NEAR(distanceAt(255, 511), 6, 0.05f);

    // Ten more besides the first make eleven, one above what the shader takes.
    for (int i = 1; i <= 10; ++i) {
        const Ref<SceneObject> more = InstantiateYaml("{SphereCollider: {}, BonfireReliefSource: {m_IsLit: true}}");
        more->GetTransform()->SetPosition({3.0f * static_cast<float>(i), 0, 0});
    }
    EXPECT_EQ(globals().first, 10);

    // The limit applies to what is sent to the shader; the list itself keeps all eleven.
    EXPECT_EQ(Count(BonfireHeatShaderData::Sources()), 11);

    // The loop above kept no references, so the fires are found again through the scene. With all
    // of them out, the flag and the bounds must be cleared too, or the old mask would still be in
    // use.
    for (const Ref<BonfireReliefSource>& bonfire : FindComponents<BonfireReliefSource>())
        bonfire->SetLit(false);
    EXPECT_EQ(globals(), std::pair(0.0f, 0.0f));
    EXPECT_EQ(Rendering::Globals.GetVector("_CachedGlobalSourceDistanceBounds"), Vec4(0));
}

} // namespace

} // namespace Pelanor
