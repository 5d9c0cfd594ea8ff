#include "engine/console/DebugConsole.h"
#include "engine/core/Loop.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/startup/BootLoader.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "sdk/core/App.h"
#include "tools/savetab/SaveTabView.h"
#include "tools/utilities/DevTesterManager.h"

namespace Pelanor {
namespace {

constexpr std::string_view ConsoleFlag = "DebugConsoleUnlocked";

/// Opens the console, now and at every later start.
class DebugConsoleUnlocker {
public:
    static void ShowDebugConsole();
    static void DetermineShowing();
};

void DebugConsoleUnlocker::ShowDebugConsole()
{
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

bool Hook()
{
    PauseMenuUI::OnDebugConsoleRequested.Subscribe(Owner::Process(), [] { DebugConsoleUnlocker::ShowDebugConsole(); });
    BootLoader::DetermineShowing.Subscribe(Owner::Process(), [] { DebugConsoleUnlocker::DetermineShowing(); });
    Orvanta::App::OnIdleStep.Subscribe(Owner::Process(), [] { Orvanta::Core::DevTester::DevTesterManager::Init({}); });
    return true;
}

ENGINE_AT_STARTUP(Hook());

} // namespace
} // namespace Pelanor
