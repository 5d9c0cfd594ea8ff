#pragma once

#include "sdk/Prelude.h"

/// Named spans of time for the performance service. A stopped trace is reported with its attributes.
namespace Orvanta::PerfTraceBridge {

using Attributes = OrderedMap<std::string, std::string>;

void StartTrace(const std::string& name, const Attributes& attributes = {});
void PutAttribute(const std::string& name, const std::string& key, const std::string& value);
void StopTrace(const std::string& name, const Attributes& attributes = {});

} // namespace Orvanta::PerfTraceBridge
