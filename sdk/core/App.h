#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"
#include "sdk/core/SystemLanguage.h"
#include "services/backend/Backend.h"

#include <atomic>

namespace Orvanta::Core {

/// The short side of the picture.
enum class ResolutionType { Native, _540, _720, _900, _1080 };

/// The SDK's one lasting component: its start-up state, its language, and the host of routines that have no component.
class App : public Component {
    ENGINE_TYPE(App, Component)

public:
    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    static bool IsInitialized() { return singleton && singleton->_isInitialized; }
    std::string AppFootTail() const;

    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    /// Whether the player ever chose a language.
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    // Without an `App` these do nothing.

    /// Starts a routine or a coroutine lambda.
    template<class R>
    static RoutineHandle Coroutine(R routine)
    {
        return singleton ? singleton->StartRoutine(std::move(routine)) : RoutineHandle();
    }
    static void CancelCoroutine(RoutineHandle handle);
    static void SwapCoroutine(RoutineHandle& slot, std::optional<Routine> routine);
    static void ReleaseCoroutine(RoutineHandle& slot) { SwapCoroutine(slot, std::nullopt); }
    static void RegistDontDestroy();

    /// Store builds have exactly three parts, the last of them "0"; start-up quits any other.
    static bool IsReleaseVersion(std::string_view version);

    /// Has the world drawn at that size, if the screen is at least as large. Gives the size in use.
    static Vec2i SetResolution(ResolutionType type);

private:
    /// Starts the consent flow; the rest of start-up follows from the first frame.
    void OnCreate() override;
    void Start() override;

public:
    void OnQuit() override;
    void OnApplicationPaused(bool paused) override;

private:
    void OnDestroy() override;

    static inline SystemLanguage _language = SystemLanguage::Unknown;

public:
    static inline Ref<App> singleton;
    /// The social-service step has run.
    static inline bool _initSocial = false;
    /// The refresh of the A/B configuration reported a change.
    static inline Event<> OnChangedRemoteConfig;
    /// The backend's answer may set it from another thread.
    static inline std::atomic<bool> IsInitedBackend = false;
    static inline bool IsWaitingConsentProc = false;
    static inline bool IsBannedUser = false;
    static inline bool IsMultiBannedUser = false;
    static inline bool IsDoneRemoteConfig = false;
    static inline std::string RemoteConfigFetchStatus = "none";
    /// Any thread may subscribe.
    static inline SharedEvent<> OnRemoteConfigFetchStatusChanged;
    /// Raised once during start-up, for developer tools.
    static inline Event<> OnIdleStep;

    /// Puts every remote value in the static store, then reads the A/B test settings.
    static void UpdateRemoteConfig();
    /// Gives the backend the campaign id, the number in the last parentheses of the campaign's name.
    static void AppendCampaignInfoToUserProperty();
    /// Appends the campaign once, at the first change of the attribution.
    static void OnAttributionChanged();
    /// Records how the fetch ended.
    static void MarkRemoteConfigDone(const std::string& status);
    /// Sets the defaults, fetches, activates and merges; `callback` runs once the fetch has ended in any way.
    void InitRemoteConfig(Action callback);
    void FetchDataAsync();
    void OnRemoteConfigFetchComplete(Services::RemoteConfigService::TaskState task);

private:
    Routine Co_Start();
    Routine InitBackend();

    /// The last merge of remote values had no failed key.
    static inline bool _updateRemoteConfigOk = false;

    bool _isInitialized = false;
    /// The account-status answer is outstanding.
    bool _isWaitingAccount = false;
    std::optional<int> _errorListener;
    Action _remoteConfigDoneCallback;
    /// Local; set while paused.
    std::optional<DateTime> _pausedTime;
};

} // namespace Orvanta::Core

namespace Orvanta {
using Core::App;
using Core::ResolutionType;
} // namespace Orvanta
