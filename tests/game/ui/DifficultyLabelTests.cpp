/*
 * Checks the difficulty word over an enemy and the way labels in the world give way to the HUD.
 * Pack places motionless boars at a quiet spot and hands back each one with its text, which the
 * first test compares with the difficulty that the boar's own finder reports. The second test puts
 * a probe label under two pieces of the HUD in turn and expects it to hide and then return.
 */
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/screens/UIController.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/ui/feedback/EnemyDifficultyUI.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/WorldLabelProbe.h"

namespace Pelanor {

namespace {

/// A stretch of the first area's road, out of every creature's way.
constexpr Vec3 QuietSpot{0, 0, -17};

using DifficultyLabels = GameTest;

// Keeps the text next to its enemy, so a test can read the word without searching the hierarchy
// again.
struct Creature {
    Ref<EnemyEntity> entity;
    Ref<Text> word;
};

/// Boars that stand where they are put, each with its word over it.
std::vector<Creature> Pack(int count)
{
    // The doubled braces are how fmt writes a literal brace in the YAML. The zone is put 5 further
    // along z than the quiet spot, at -12.
    const Ref<EnemySpawnZone> zone =
        InstantiateYaml(fmt::format("{{name: Zone, id: test_zone, position: [{}, 0, {}], EnemySpawnZone: {{}}}}",
                                    QuietSpot.x, QuietSpot.z + 5))
            ->GetComponent<EnemySpawnZone>();
    std::vector<Creature> pack;
    for (int i = 0; i < count; ++i) {
        const Ref<EnemyEntity> boar = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>("Boar Pool"));
        // With its brain switched off the boar stays where it was spawned. Clearing its rotation
        // as well gives each one the same facing.
        boar->GetComponent<EnemyBrain>()->SetEnabled(false);
        boar->GetTransform()->SetEuler({});
        pack.push_back({boar, boar->GetComponentInChildren<EnemyDifficultyUI>()
                                  ->GetTransform()
                                  ->FindDescendant("Label")
                                  ->GetComponent<Text>()});
    }
    return pack;
}

TEST_F(DifficultyLabels, AWordNamesTheEnemysDifficultyInItsColourAndStaysHiddenWithoutAFinder)
{
    Start([](Player& player) {
        Teleport(player, QuietSpot);
        const std::vector<Creature> pack = Pack(1);
        player.Advance(0.5);
        const Creature& boar = pack.front();
        ASSERT_TRUE(boar.word->IsActiveAndEnabled());
        // The expected word comes from the boar's own finder, so the test holds for whatever
        // difficulty the enemy turns out to have.
        const auto difficulty = boar.entity->GetComponentInChildren<EnemyDifficultyFinder>()->GetEnemyDifficulty();
        EXPECT_EQ(boar.word->GetText(), EnemyDifficultyLocalization::GetLocalizedDifficulty(difficulty));
        player.Screenshot("difficulty_label");

        // This label is created on its own with no enemy around it, so there is no finder to ask.
        const Ref<EnemyDifficultyUI> stray = Instantiate(Prefab<EnemyDifficultyUI>("hud/feedback/difficulty_label"));
        player.Step();
        // Asks for the label's own active flag, which shows that the label itself was switched off
        // and not merely a parent.
        EXPECT_FALSE(stray->GetTransform()->FindDescendant("Label")->GetSceneObject()->IsActiveSelf());
    });
}

TEST_F(GameTest, ALabelOfTheWorldFadesUnderTheHudsPanelsAndComesBackWhenClear)
{
    Start([](Player& player) {
        Teleport(player, QuietSpot);
        player.Advance(1);
        WorldLabelProbe label("Opens at level 12");
        // Under the level's bar and under the objective, neither of which is a button.
        const Ref<Transform> hud = UIController::Instance->GetTransform();
        // The part is looked up below its piece, so an equal name elsewhere in the HUD is not
        // picked. The probe gets the centre of the part's screen rectangle, where the panel is
        // sure to cover it, and the piece's name.
        for (const auto& [piece, part] : {std::pair{"Level", "Bar"}, std::pair{"Quest List", "Objective"}})
            label.ExpectHiddenUnderThenBack(
                player, RectOf(hud->FindDescendant(piece)->FindDescendant(part))->ScreenRect().Center(), piece);
    });
}

} // namespace

} // namespace Pelanor
