/*
 * Checks the running version against a remote minimum and shows one shared popup to ask for an
 * update. A VersionGate copies its remote values when it is built and answers from those copies,
 * while IsIBID reads its value at each call. ShowPopup builds the popup through CreateView when
 * needed and also reports through the callback when it could not show anything. IsVisiblePopup is
 * the shared flag that turns away a second request.
 */
#include "sdk/core/AppUpdateNotifyManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/popups/AppUpdateNotifyPopupView.h"
#include "sdk/statics/RemoteValues.h"
#include "sdk/util/ObjectUtil.h"

namespace Orvanta {
namespace Core::AppUpdateNotify {

Ref<AppUpdateNotifyPopupView> AppUpdateNotifyManager::_view;

bool AppUpdateNotifyManager::CreateView()
{
    if (_view)
        return true;
    _view =
        ObjectUtil::LoadAndInstantiate<AppUpdateNotifyPopupView>("AppUpdateNotify/AppUpdateNotifyPopupView", nullptr);
    if (!_view)
        return false;
    _view->GetSceneObject()->KeepAcrossScenes();
    _view->SetObjectActive(false);
    return true;
}

bool AppUpdateNotifyManager::IsIBID(const std::string& deviceId)
{
    const std::string exempt = RemoteValues::Text("IB_ID");
    Log::Info("[Orvanta.AppUpdateNotifyManager.IsIBID] ignoreBundleId: {}, bundleId: {}", exempt, deviceId);
    return !exempt.empty() && exempt == deviceId;
}

void AppUpdateNotifyManager::ShowPopup(bool forced, Callback<EResult> callback)
{
    if (IsVisiblePopup)
        return callback(EResult::AlreadyShowing);
    if (!CreateView())
        return callback(EResult::FailedToShow);
    IsVisiblePopup = true;
    // An unforced popup drops the callback after one answer. The flag falls only after the
    // callback returns, so a ShowPopup from inside it still gets AlreadyShowing. A forced popup
    // keeps both, so later requests are refused as well.
    const auto onAnswer = [forced, callback](EResult result) mutable {
        callback(result);
        if (!forced) {
            callback = nullptr;
            IsVisiblePopup = false;
        }
    };
    _view->Show(forced, {Owner::Process(), onAnswer});
}

} // namespace Core::AppUpdateNotify

VersionGate::VersionGate(std::string_view minimumKey)
    : minimum(RemoteValues::Text(minimumKey)), address(RemoteValues::Text("USPATH_A")),
      forced(RemoteValues::Text("MVF_ON") == "1")
{}

bool VersionGate::IsOn() const { return !minimum.empty() && minimum != "0" && !address.empty() && address != "0"; }

bool VersionGate::IsOutdated() const { return IsOlder(Application::Version(), minimum); }

bool VersionGate::IsOlder(std::string_view version, std::string_view minimum)
{
    const std::vector<std::string> required = Strings::Split(minimum, '.'), current = Strings::Split(version, '.');
    // Parts compare as numbers, and the first difference decides: 1.9 is older than 1.10 because 9
    // < 10. With 1.2 against 1.2.5 the two shared parts are equal, so it is not older.
    for (size_t i = 0; i < required.size() && i < current.size(); ++i) {
        const int needed = Numbers::Parse<int>(required[i]).value_or(0),
                  have = Numbers::Parse<int>(current[i]).value_or(0);
        Log::Info("[OV-MV] i: {},  m: {},  c: {}", i, needed, have);
        if (needed != have)
            return needed > have;
    }
    return false;
}

bool VersionGate::IsExempt() const { return AppUpdateNotifyManager::IsIBID(Device::UniqueId()); }

void VersionGate::OpenStore() const { Application::OpenUrl(address); }

} // namespace Orvanta
