#include "framework/save/SaveSystem.h"
#include "game/objectives/unlocks/HealingPadData.h"
#include "game/objectives/unlocks/LeftClawData.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

TEST_F(EngineTest, TheClawIsAnnouncedOnceAndThePadAtEveryCall)
{
    const auto claw = Assets::Load<LeftClawData>("Left Claw Data");
    const auto pad = Assets::Load<HealingPadData>("Healing Pad Data");
    int claws = 0, pads = 0;
    claw->OnClawCollected.Subscribe(Owner::Process(), [&] { ++claws; });
    pad->OnCollected.Subscribe(Owner::Process(), [&] { ++pads; });
    EXPECT_FALSE(pad->IsCollected());

    // The claw reads its flag once: unread, a flag that the save already holds is announced all the same.
    SaveSystem::SetBool("SSK_LeftClawCollected", true);
    claw->SetAsCollected();
    claw->SetAsCollected();
    EXPECT_EQ(claws, 1);
    // Written through to the save, which a fresh read finds.
    EXPECT_TRUE(claw->RefreshFromSave());
    claw->SetAsCollected();
    EXPECT_EQ(claws, 1);

    pad->SetAsCollected();
    pad->SetAsCollected();
    EXPECT_EQ(pads, 2);
    EXPECT_TRUE(pad->IsCollected());
}
