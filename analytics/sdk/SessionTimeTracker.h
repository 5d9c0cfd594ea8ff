#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Analytics::Session {

/// Counts play time once a second, on a thread of its own, and keeps the figures in session_data.json. Headless it
/// follows the virtual clock on the main thread.
class SessionTimeTracker {
public:
    static void Initialize();
    static void Pause();
    static void Resume();
    static void Quit();

    // These four throw before `Initialize`.
    static int GetSessionCount();
    static double GetTotalPlayTimeSeconds();
    static double GetUserTotalPlayTimeSeconds();
    static double GetTodayPlayTimeSeconds();

    static double GetElapsedTimeSeconds();
    static double GetLastSessionPlayTimeSeconds();
    static bool IsInitialized();

    /// Always raised on the main thread.
    static inline Event<> OnSessionStarted;
};

} // namespace Orvanta::Analytics::Session

namespace Orvanta {
using Analytics::Session::SessionTimeTracker;
} // namespace Orvanta
