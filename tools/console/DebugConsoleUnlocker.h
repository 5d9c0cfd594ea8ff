#pragma once

namespace Pelanor::Utilities {

/// Opens the console, now and at every later start.
class DebugConsoleUnlocker {
public:
    static void ShowDebugConsole();
    static void DetermineShowing();
};

} // namespace Pelanor::Utilities
