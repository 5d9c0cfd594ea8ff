#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

class AppUpdateNotifyPopupView;

namespace Core::AppUpdateNotify {

/// Shows the popup that asks for an update of the application.
class AppUpdateNotifyManager {
    /// The one popup of the process, made by its first use.
    static Ref<AppUpdateNotifyPopupView> _view;

public:
    static inline bool IsVisiblePopup = false;
    ENGINE_NESTED_ENUM(EResult, Update = 0, NotNow = 1, FailedToShow = 2, AlreadyShowing = 3);

    /// Makes the one popup of the process, switched off, unless it exists; false without its template.
    static bool CreateView();
    /// A forced popup stays, and calls back at every press of its button.
    static void ShowPopup(bool forced, Callback<EResult> callback);
    /// Whether this is the one device that the remote value "IB_ID" exempts.
    static bool IsIBID(const std::string& deviceId);
};

} // namespace Core::AppUpdateNotify

using Core::AppUpdateNotify::AppUpdateNotifyManager;

/// A remote minimum version, with the store's address and whether an update is forced.
struct VersionGate {
    explicit VersionGate(std::string_view minimumKey);

    /// Off unless both the minimum and the address are set to something other than "0".
    bool IsOn() const;
    /// Compares only the parts that both versions have; one that is no number counts as 0.
    bool IsOutdated() const;
    static bool IsOlder(std::string_view current, std::string_view minimum);
    bool IsExempt() const;
    /// Opens http and https addresses only.
    void OpenStore() const;

    std::string minimum;
    std::string address;
    bool forced = false;
};

} // namespace Orvanta
