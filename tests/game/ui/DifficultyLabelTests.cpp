#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/screens/UIController.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/ui/feedback/EnemyDifficultyUI.h"
#include "game/ui/feedback/HudCover.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

/// A stretch of the first area's road, out of every creature's way.
constexpr Vec3 QuietSpot{0, 0, -17};

using DifficultyLabels = GameTest;

struct Creature {
    Ref<EnemyEntity> entity;
    Ref<Text> word;
};

/// Boars that stand where they are put, each with its word over it.
std::vector<Creature> Pack(int count)
{
    const Ref<EnemySpawnZone> zone =
        InstantiateYaml(fmt::format("{{name: Zone, id: test_zone, position: [{}, 0, {}], EnemySpawnZone: {{}}}}",
                                    QuietSpot.x, QuietSpot.z + 5))
            ->GetComponent<EnemySpawnZone>();
    std::vector<Creature> pack;
    for (int i = 0; i < count; ++i) {
        const Ref<EnemyEntity> boar = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>("Boar Pool"));
        boar->GetComponent<EnemyBrain>()->SetEnabled(false);
        boar->GetTransform()->SetEuler({});
        pack.push_back({boar, boar->GetComponentInChildren<EnemyDifficultyUI>()
                                  ->GetTransform()
                                  ->FindDescendant("Label")
                                  ->GetComponent<Text>()});
    }
    return pack;
}

void StandAt(const std::vector<Creature>& pack, const std::vector<Vec3>& offsets)
{
    for (std::size_t i = 0; i < pack.size(); ++i)
        pack[i].entity->GetTransform()->SetPosition(QuietSpot + offsets[i]);
}

/// The screen box of the word itself, which is narrower than its rectangle.
Rect WordBox(const Creature& creature)
{
    const Ref<RectTransform> rect = RectOf(creature.word);
    const Rect whole = rect->ScreenRect();
    const Vec2 size = whole.Size() * creature.word->Info().size / Vec2(rect->Width(), rect->Height());
    return {whole.Center().x - size.x / 2, whole.Center().y - size.y / 2, size.x, size.y};
}

float ScreenX(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world).x; }

TEST_F(DifficultyLabels, TheWordsOfAPackRiseClearOfOneAnotherAndSettleBackWhenItSpreads)
{
    Start([](Player& player) {
        Teleport(player, QuietSpot);
        const std::vector<Creature> pack = Pack(4);
        // Shoulder to shoulder, and one just behind them.
        StandAt(pack, {{-0.8f, 0, 4}, {0, 0, 4}, {0.8f, 0, 4}, {0.4f, 0, 5}});
        player.Advance(1);
        player.Screenshot("difficulty_labels_pack");

        std::vector<std::string> words;
        for (const Creature& creature : pack) {
            ASSERT_TRUE(creature.word->IsActiveAndEnabled());
            words.push_back(creature.word->GetText());
        }
        for (std::size_t i = 0; i < pack.size(); ++i) {
            const Rect box = WordBox(pack[i]);
            // Only up: each word stays over its own creature.
            EXPECT_NEAR(box.Center().x, ScreenX(pack[i].entity->GetTransform()->Position()), 2) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(box.Overlaps(WordBox(pack[j]))) << "the words of " << i << " and " << j << " overlap";
        }

        StandAt(pack, {{-6, 0, 4}, {-2, 0, 4}, {2, 0, 4}, {6, 0, 4}});
        player.Advance(1);
        player.Screenshot("difficulty_labels_spread");
        for (std::size_t i = 0; i < pack.size(); ++i) {
            const Ref<Transform> label = pack[i].word->GetTransform()->Parent();
            EXPECT_NEAR(glm::distance(label->LocalPosition(), Vec3(0, 0.6f, 0)), 0, 1e-3f) << i;
            EXPECT_EQ(pack[i].word->GetText(), words[i]);
        }
    });
}

TEST_F(DifficultyLabels, ATallStackFadesOutBeforeItReachesTheHudsButtons)
{
    Start([](Player& player) {
        Teleport(player, QuietSpot);
        const std::vector<Creature> pack = Pack(16);
        std::vector<Vec3> offsets;
        for (int i = 0; i < 16; ++i)
            offsets.push_back({0.1f * (i % 3), 0, 4 + 0.05f * i});
        StandAt(pack, offsets);
        player.Advance(1.5);
        player.Screenshot("difficulty_labels_stack");

        const auto underHud = [](const Creature& creature) { return HudCover::Covers(WordBox(creature)); };
        const auto shown = [](const Creature& creature) {
            return creature.word->GetComponent<CanvasGroup>()->Alpha() > 0.95f;
        };
        int count = 0;
        for (std::size_t i = 0; i < pack.size(); ++i)
            if (shown(pack[i])) {
                ++count;
                EXPECT_FALSE(underHud(pack[i])) << "word " << i << " is under the HUD";
            }
        // The stack still rises as far as there is room.
        EXPECT_GE(count, 3);
        EXPECT_LT(count, 16);

        // Spread out again, every word that is clear of the buttons comes back.
        for (std::size_t i = 0; i < pack.size(); ++i)
            offsets[i] = {-6 + 1.6f * (i % 8), 0, 1 + 4.0f * (i / 8)};
        StandAt(pack, offsets);
        player.Advance(1.5);
        player.Screenshot("difficulty_labels_stack_spread");
        count = 0;
        for (std::size_t i = 0; i < pack.size(); ++i) {
            EXPECT_EQ(shown(pack[i]), !underHud(pack[i])) << i;
            count += shown(pack[i]);
        }
        EXPECT_GE(count, 8);
    });
}

TEST_F(GameTest, ALabelOfTheWorldFadesUnderTheHudsPanelsAndComesBackWhenClear)
{
    Start([](Player& player) {
        Teleport(player, QuietSpot);
        player.Advance(1);
        const Ref<Camera> camera = Camera::Main();
        const Ref<SceneObject> label = InstantiateYaml(R"(
name: Sign
prefab: ui/world_label
CanvasGroup: {}
FadeUnderHud: {m_Text: ., m_Fade: .}
Text: {text: "Opens at level 12"})");
        // Ten units out along the ray through a point of the screen, facing the camera.
        const auto standAt = [&](Vec2 screen) {
            label->GetTransform()->SetPosition(camera->ScreenPointToRay(screen).GetPoint(10));
            label->GetTransform()->SetRotation(camera->GetTransform()->Rotation());
        };
        const auto alpha = [&] { return label->GetComponent<CanvasGroup>()->Alpha(); };

        // Under the level's bar and under the objective, neither of which is a button.
        const Ref<Transform> hud = UIController::Instance->GetTransform();
        for (const auto& [piece, part] : {std::pair{"Level", "Bar"}, std::pair{"Quest List", "Objective"}}) {
            standAt(RectOf(hud->FindDescendant(piece)->FindDescendant(part))->ScreenRect().Center());
            player.Advance(1);
            EXPECT_LT(alpha(), 0.05f) << piece;
            standAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
            player.Advance(1);
            EXPECT_GT(alpha(), 0.95f) << "clear of " << piece;
        }
    });
}

} // namespace

} // namespace Pelanor
