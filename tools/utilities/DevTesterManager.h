#pragma once

#include "engine/core/Callback.h"
#include "sdk/util/LogClassPrinter.h"

#include <string>

namespace Orvanta::Core::DevTester {

/// The SDK's hook for its own testers, which a partner's game skips.
class DevTesterManager {
public:
    /// Calls `done` before returning.
    static void Init(const Engine::Action& done);

private:
    static LogClassPrinter _logPrinter;

public:
    static inline bool IsInitialized = false;
    static inline std::string AdId;
    static inline std::string DisplayName = "Unknown";
};

} // namespace Orvanta::Core::DevTester
