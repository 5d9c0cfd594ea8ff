#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/kinds/CurrencyObjectives.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

class ObjectiveModel : public EngineTest {
protected:
    /// An objective of a list of its own, counting a currency that nothing else uses.
    static std::shared_ptr<CollectCurrencyObjective> Counting(float target)
    {
        Content::AddFile("test/Shells.yaml", "asset: Currency\nCurrencyName: Shell\nIcon: icons/shell\n");
        Content::AddFile("test/Chain.yaml", fmt::format(R"(
asset: ObjectiveCollection
Objectives: [!CollectCurrencyObjective {{m_Currency: test/Shells, m_MaxValue: {}, m_CheckType: DirectAddition}}]
)",
                                                        target));
        const auto chain = Assets::Load<ObjectiveCollection>("test/Chain");
        return std::dynamic_pointer_cast<CollectCurrencyObjective>(chain->Objectives.at(0));
    }
    static Currency& Shells() { return *Assets::Load<Currency>("test/Shells"); }
};

} // namespace

TEST_F(ObjectiveModel, ACollectedObjectiveStopsCountingAndALateReadyLeavesTheSharedKeyAlone)
{
    const auto objective = Counting(10);
    objective->Initialize("ObjectiveCompleted");
    objective->Start();
    Shells().AddToAccount(6);
    EXPECT_EQ(objective->CurrentValue, 6);
    EXPECT_EQ(SaveSystem::GetFloat("ObjectiveCompleted_prog"), 6);
    Shells().AddToAccount(6);
    ASSERT_TRUE(objective->IsReadyToCollect);
    EXPECT_TRUE(SaveSystem::GetBool("ObjectiveCompleted"));

    objective->Complete();
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted"));
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted_prog"));
    // Still subscribed, the spending would have taken the shown progress down to 0.
    Shells().AddToAccount(-12);
    EXPECT_EQ(objective->CurrentValue, 10);
    // The next objective of the list keeps this key; a stray call must not ready it.
    objective->SetAsReadyToCollect();
    EXPECT_FALSE(SaveSystem::HasKey("ObjectiveCompleted"));
    objective->OnDestroy();
}

TEST_F(ObjectiveModel, AnObjectiveWithNothingToCountShowsNoProgress)
{
    const auto objective = Counting(0);
    objective->Initialize("test");
    objective->Start();
    EXPECT_EQ(objective->ProgressPercentage(), 0);
    objective->OnDestroy();
}
