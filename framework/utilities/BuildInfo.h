#pragma once

#include <string>

namespace Kestra {

struct PlatformInfo {
    std::string version = "?";
    std::string build = "?";
};

/// What the build wrote to version_info.json.
struct BuildInfo {
    PlatformInfo android;
};

namespace BuildInfoLoader {
/// "?" stands for whatever is missing.
PlatformInfo GetCurrentPlatformInfo();
} // namespace BuildInfoLoader

} // namespace Kestra
