#pragma once

#include "engine/core/Json.h"
#include "sdk/Prelude.h"

#include <optional>

namespace Orvanta {

/// Named spans of time for the platform's performance suite. A stopped trace is reported with its attributes.
class PerfTraceBridge {
public:
    /// Creates the trace on first use; a running one starts again.
    static void StartTrace(const std::string& name);
    /// Stops and forgets it.
    static void StopTrace(const std::string& name);
    static void PutAttribute(const std::string& name, const std::string& key, const std::string& value);

private:
    /// Uninitialised where the suite cannot make the trace.
    explicit PerfTraceBridge(const std::string& name);

    /// The suite's own record of one trace.
    struct SuiteTrace {
        std::string name;
        double started = 0;
        Json attributes = Json::Object();
    };

    static OrderedMap<std::string, PerfTraceBridge> traceInstances;

    std::optional<SuiteTrace> myTrace;
    bool isInitialized = false;
};

} // namespace Orvanta
