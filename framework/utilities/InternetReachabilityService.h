#pragma once

#include "framework/Prelude.h"

namespace Kestra {
namespace Utilities {

/// Finds out, by one short request to the host in the setting `network.host`, whether the internet is reachable.
class InternetReachabilityService : public Component {
    ENGINE_TYPE(InternetReachabilityService, Component)

public:
    static inline Ref<InternetReachabilityService> Instance;

    /// The result of the last completed check; false before any.
    static bool IsInternetReachable() { return _IsReachable; }
    /// Does nothing while a check is running.
    static void CheckConnection();

private:
    void OnCreate() override { Instance = this; }
    void Start() override { CheckConnection(); }
    Routine Check();

    static inline bool _IsChecking = false;
    static inline bool _IsReachable = false;
};

} // namespace Utilities

using Utilities::InternetReachabilityService;

} // namespace Kestra
