/*
 * Keeps named traces in one static map and reports each one's duration and attributes to the trace
 * service when it stops. StartTrace creates an entry and stamps it, PutAttribute adds to it, and
 * StopTrace reports and erases it, so attributes have to be put between the two. An entry that
 * could not be initialised only produces warnings.
 */
#include "sdk/core/PerfTraceBridge.h"

#include "sdk/core/BuildSetting.h"
#include "services/backend/Backend.h"

namespace Orvanta {

OrderedMap<std::string, PerfTraceBridge> PerfTraceBridge::traceInstances;

PerfTraceBridge::PerfTraceBridge(const std::string& name)
{
    if (!BuildSetting::IsAndroid()) {
        Log::Warning("[PerfTraceBridge] The performance suite is supported on Android only; '{}' is not traced.", name);
        return;
    }
    if (!Services::Traces.IsWorking()) {
        Log::Warning("[PerfTraceBridge] The performance suite is not available: the service does not answer.");
        return;
    }
    // myTrace holds a value exactly when isInitialized is true; the other methods test the flag
    // and then dereference it unchecked.
    myTrace.emplace(SuiteTrace{.name = name});
    isInitialized = true;
}

void PerfTraceBridge::StartTrace(const std::string& name)
{
    // Filed even when the suite could not make it, so that its stop finds it.
    PerfTraceBridge* trace = traceInstances.Find(name);
    if (!trace)
        trace = &traceInstances.emplace(name, PerfTraceBridge(name)).first->second;
    // Starting a running trace again moves only its start time, and attributes already put remain.
    if (trace->isInitialized)
        trace->myTrace->started = Time::Real();
    else
        Log::Warning("[PerfTraceBridge] Trace '{}' is not initialised and could not be started.", name);
}

void PerfTraceBridge::StopTrace(const std::string& name)
{
    if (!traceInstances.contains(name))
        return Log::Warning("Trace '" + name + "' does not exist.");
    // Refers to the entry inside the map, so the erase has to stay last.
    const PerfTraceBridge& trace = *traceInstances.Find(name);
    if (trace.isInitialized)
        Services::Traces.Record(Json::Object({{"name", name},
                                              {"seconds", Time::Real() - trace.myTrace->started},
                                              {"attributes", trace.myTrace->attributes}}));
    else
        Log::Warning("[PerfTraceBridge] Trace '{}' is not initialised and could not be stopped.", name);
    // An uninitialised entry is erased too, so the next start under this name tries the service
    // again.
    traceInstances.erase(name);
}

void PerfTraceBridge::PutAttribute(const std::string& name, const std::string& key, const std::string& value)
{
    PerfTraceBridge* trace = traceInstances.Find(name);
    if (!trace)
        return Log::Warning("Trace '" + name + "' does not exist.");
    if (trace->isInitialized)
        trace->myTrace->attributes.Set(key, value);
    else
        Log::Warning("[PerfTraceBridge] Trace '{}' is not initialised and could not take {} = {}.", name, key, value);
}

} // namespace Orvanta
