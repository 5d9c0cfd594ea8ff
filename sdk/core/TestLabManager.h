#pragma once

#include "sdk/Prelude.h"

#include <optional>

namespace Orvanta {

struct TestConfiguration;

/// Turns an installation into a timed performance test when remote values ask for it and the server agrees.
class TestLabManager : public Component {
    ENGINE_TYPE(TestLabManager, Component)

private:
    static inline Ref<TestLabManager> _instance;

public:
    static inline bool IsInitialized = false;
    static inline bool IsRunning = false;
    static inline bool IsDisableAds = false;

private:
    static inline std::optional<bool> _isCloudTestLab;

public:
    static constexpr std::string_view PREF_KEY_TESTING_ALLOWED = "TestLab_TestingAllowed";
    static constexpr std::string_view PREF_KEY_LAST_CHECK_DATE = "TestLab_LastCheckDate";

    /// The testing-allowed service's answer.
    struct TestingAllowedResponse {
        bool allowed = false;
        std::string reason;
        FIELDS(allowed, reason)
    };

    static Ref<TestLabManager> Instance();
    /// A cloud test lab marks its devices with a system setting, which the setting `device.cloudTestLab` stands for
    /// here. Asked once; the answer holds for the process.
    static bool IsCloudTestLab();

    void Initialize();
    void StartTest(const TestConfiguration& configuration);
    /// A measurement that is under way goes on.
    void StopTest();
    /// The run is only ever started from the remote values.
    static bool TryInitializeTestLab() { return false; }

private:
    void OnCreate() override;
    Routine SetUpFromRemoteValues();
};

} // namespace Orvanta
