/*
 * Drops reward containers into the scene and checks, by counting the pickups around, that they
 * hold their contents until the crab has stood close by. The chest and the barrel go through the
 * same steps, and a last drop has no ground beneath it.
 */
#include "game/characters/pickups/BaseCollectible.h"
#include "game/chests/drops/RewardDropContainerManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class RewardDropTest : public GameTest {};

TEST_F(RewardDropTest, AChestOrABarrelOpensOnlyOnceTheCrabHasStoodByItThenGoes)
{
    Start([](Player& player) {
        const Ref<Currency> experience = CurrencyManager::Instance->XpCurrency;
        // Each pair gives the container's name in the scene and the name of the body inside it
        // that must vanish at the end.
        for (const auto& [name, body] : {std::pair{"Reward Drop", "Chest"}, {"Reward Barrel", "Barrel"}}) {
            const Ref<SceneObject> drop = SceneObject::Find(name);
            ASSERT_TRUE(drop) << name;
            Teleport(player, {0, 0, -4});
            // Counted anew in each round, because pickups may already lie in the scene.
            const int pickups = Count(FindComponents<BaseCollectible>());
            drop->GetComponent<RewardDropContainerManager>()->Drop({0, 0, 0}, {DroppableItemContainer(experience, 3)});
            player.Advance(4);
            EXPECT_EQ(Count(FindComponents<BaseCollectible>()), pickups) << name << " waits for the crab";
            player.Screenshot(fmt::format("landed_{}", body));

            Teleport(player, {0, 0, -1.5f});
            // Long enough for the container to open and give its three pickups, one for each unit
            // of experience.
            player.Advance(1.4);
            EXPECT_EQ(Count(FindComponents<BaseCollectible>()), pickups + 3) << name;
            player.Advance(5);
            EXPECT_FALSE(drop->GetTransform()->FindDescendant(body)->GetSceneObject()->IsActiveInHierarchy()) << name;
            Teleport(player, {0, 0, -12});
            player.Advance(3);
        }

        // Nothing below the point: it stays where it is, unopened.
        const auto dropper = SceneObject::Find("Reward Drop")->GetComponent<RewardDropContainerManager>();
        dropper->Drop({0, -500, 0}, {DroppableItemContainer(experience, 3)});
        EXPECT_EQ(player.Logged(LogLevel::Warning, "No valid surface found below drop point!"), 1);
    });
}
