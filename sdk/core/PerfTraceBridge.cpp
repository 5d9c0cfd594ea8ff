#include "sdk/core/PerfTraceBridge.h"

#include "services/backend/Backend.h"

namespace Orvanta::PerfTraceBridge {
namespace {

struct Trace {
    double started = 0;
    Json attributes = Json::Object();
};

OrderedMap<std::string, Trace> traceInstances;

Trace* Find(const std::string& name)
{
    Trace* trace = traceInstances.Find(name);
    if (!trace)
        Log::Warning("Trace '{}' does not exist.", name);
    return trace;
}

} // namespace

void StartTrace(const std::string& name, const Attributes& attributes)
{
    traceInstances[name].started = Time::Real();
    for (const auto& [key, value] : attributes)
        PutAttribute(name, key, value);
}

void PutAttribute(const std::string& name, const std::string& key, const std::string& value)
{
    if (Trace* trace = Find(name))
        trace->attributes.Set(key, value);
}

void StopTrace(const std::string& name, const Attributes& attributes)
{
    const Trace* trace = Find(name);
    if (!trace)
        return;
    for (const auto& [key, value] : attributes)
        PutAttribute(name, key, value);
    Services::Traces.Record(
        Json::Object({{"name", name}, {"seconds", Time::Real() - trace->started}, {"attributes", trace->attributes}}));
    traceInstances.erase(name);
}

} // namespace Orvanta::PerfTraceBridge
