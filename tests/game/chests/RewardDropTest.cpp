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
        EXPECT_EQ(experience->CurrencyInAccount(), 0);

        Teleport(player, {0, 0, -1.5f});
        player.Advance(1.2);
        player.Screenshot("/tmp/loot-7.png");
        player.Advance(5);
        EXPECT_EQ(experience->CurrencyInAccount(), 3);
        EXPECT_FALSE(SceneObject::Find("Reward Drop")
                         ->GetTransform()
                         ->FindDescendant("Chest")
                         ->GetSceneObject()
                         ->IsActiveInHierarchy());
    });
}
