#include "game/characters/pickups/BaseCollectible.h"
#include "game/chests/drops/RewardDropContainerManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class RewardDropTest : public GameTest {};

TEST_F(RewardDropTest, ItOpensOnlyOnceTheCrabHasStoodByIt)
{
    Start([](Player& player) {
        const Ref<Currency> experience = CurrencyManager::Instance->XpCurrency;
        Teleport(player, {0, 0, -4});
        FindComponent<RewardDropContainerManager>()->Drop({0, 0, 0}, {DroppableItemContainer(experience, 3)});
        player.Advance(4);
        const int pickups = Count(FindComponents<BaseCollectible>());

        Teleport(player, {0, 0, -1.5f});
        player.Advance(1.4);
        EXPECT_EQ(Count(FindComponents<BaseCollectible>()), pickups + 3);
        player.Advance(5);
        EXPECT_FALSE(SceneObject::Find("Reward Drop")
                         ->GetTransform()
                         ->FindDescendant("Chest")
                         ->GetSceneObject()
                         ->IsActiveInHierarchy());
    });
}
