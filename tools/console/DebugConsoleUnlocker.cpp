/*
 * Unlocks the debug console on request and repeats the unlock at later boots by way of a saved
 * integer. One startup hook subscribes both entry points: the pause menu request calls
 * ShowDebugConsole directly, while the boot event goes through DetermineShowing, which calls it
 * when the saved value is nonzero.
 */
#include "tools/console/DebugConsoleUnlocker.h"

#include "engine/console/DebugConsole.h"
#include "engine/core/Loop.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/startup/BootLoader.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "sdk/core/App.h"
#include "tools/savetab/SaveTabView.h"
#include "tools/utilities/DevTesterManager.h"

namespace Pelanor::Utilities {
namespace {

constexpr std::string_view ConsoleFlag = "DebugConsoleUnlocked";

} // namespace

void DebugConsoleUnlocker::ShowDebugConsole()
{
    // Stored before the console starts, so DetermineShowing finds it at the next boot.
    SaveSystem::SetInt(ConsoleFlag, 1);
    SaveSystem::Save();
    Log::SetFilter(LogLevel::Debug);
    DebugConsole::Init();
    DevTools::SaveTab::SaveTabInstaller::Hook();
    Log::Warning("The log and the debug console are now shown.");
}

void DebugConsoleUnlocker::DetermineShowing()
{
    if (SaveSystem::GetInt(ConsoleFlag) != 0)
        ShowDebugConsole();
}

namespace {

bool Hook()
{
    PauseMenuUI::OnDebugConsoleRequested.Subscribe(Owner::Process(), [] { DebugConsoleUnlocker::ShowDebugConsole(); });
    BootLoader::DetermineShowing.Subscribe(Owner::Process(), [] { DebugConsoleUnlocker::DetermineShowing(); });
    Orvanta::App::OnIdleStep.Subscribe(Owner::Process(), [] { Orvanta::Core::DevTester::DevTesterManager::Init({}); });
    return true;
}

ENGINE_AT_STARTUP(Hook());

} // namespace
} // namespace Pelanor::Utilities
