#pragma once

#include "engine/platform/WebRequest.h"

#include <atomic>

namespace Engine {

/// One request over the real network. Perform blocks, and is meant for a background thread.
struct HttpTransfer {
    void Perform();

    WebRequest request;
    WebResponse response;
    std::atomic<bool> aborted = false;
    std::atomic<float> progress = 0;
};

inline constexpr std::string_view TimeoutError = "Request timeout";
inline constexpr std::string_view UnreachableError = "Cannot resolve destination host";

} // namespace Engine
