#include "tests/support/GameTest.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/characters/player/PlayerEntity.h"

using namespace Pelanor;

namespace {

bool HasControl()
{
    return LevelController::Instance && LevelController::Instance->IsLevelLoaded &&
           !SceneLoadingUI::Instance->IsShowing && JoystickController::Instance->IsInputEnable();
}

} // namespace

void GameTest::Seed(const std::string& key, std::string_view value)
{
    const Path file = DataFolder() / "Profile.bin";
    Json profile = Json::Parse(Files::Read(file).value_or("{}")).value();
    profile["dataItems"][key] = std::string(value);
    ASSERT_TRUE(Files::Replace(file, profile.Dump()));
}

void GameTest::Start(const Play& play)
{
    for (const char* lesson : {"SSK_TutorialComplete", "SSK_Onboarded", "SHOWED_STAT_TUTORIAL",
                               "SSK_UpgradeButtonUnlock", "UpgradedPlayerStatForFirstTime"})
        Seed(lesson, "1");
    // Unlocked without a claim time, the daily gift starts its cooldown and stays out of the way.
    Seed("DailyReward_Unlocked", "1");
    if (offersAway) {
        // The rolling offer is unlocked but waits out a pause that never ends; the pass is unlocked and its hand
        // already seen.
        Seed("SSK_RollingOfferUnlocked", "1");
        Seed("RollingReward_Activated", "1");
        Seed("RollingReward_DelayEnd", std::to_string(DateTime::MaxTicks));
        Seed("SSK_LevelPassUnlocked", "1");
        Seed("LevelPassTutorialKey", "1");
        // The area packs, which would pop up at each homecoming, count as bought, unless a test seeds a key with "0".
        const Json profile = Json::Parse(Files::Read(DataFolder() / "Profile.bin").value_or("{}")).value();
        std::vector<std::string> packs;
        for (int area = 2; area <= 10; ++area)
            packs.push_back(fmt::format("Area {} Pack", area));
        for (int area = 1; area <= 5; ++area)
            packs.push_back(fmt::format("Chapter 2 Area {} Pack", area));
        for (const std::string& pack : packs)
            if (!profile["dataItems"].Contains(pack + "purchased key"))
                Seed(pack + "purchased key", "1");
    }
    StartInTutorial(play);
}

void GameTest::StartInTutorial(const Play& play)
{
    Seed("CutSceneShowedKey", "1");
    Seed("ZodeWakeUpCutSceneShowedKey", "1");
    Launch([&](Player& player) {
        WaitForControl(player);
        play(player);
    });
}

void GameTest::WaitForControl(Player& player)
{
    if (!player.StepUntil(HasControl, 60))
        throw std::runtime_error("The player never got control.");
}

void GameTest::Teleport(Player& player, Vec3 position)
{
    LevelController::Instance->PlayerEntity->GetComponent<NavAgent>()->Warp(position);
    CameraController::Instance->GameplayCam()->Snap();
    player.Step(3);
}
