/*
 * Defines the settings asset that names the update popup's view prefab, loaded from a fixed asset
 * path.
 */
#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {
namespace Core {

/// Where the update popup's view is found.
class UpdateNotifySettings : public Asset {
    ENGINE_TYPE(UpdateNotifySettings, Asset)

public:
    static constexpr std::string_view SettingsPath = "Orvanta/UpdateNotifySettings";

    static Ref<UpdateNotifySettings> Load() { return Assets::TryLoad<UpdateNotifySettings>(SettingsPath); }
    const std::string& ViewPrefabPath() const { return _viewPrefabPath; }

private:
    // The starting value of a newly made object; the registration in the source file names this
    // field.
    std::string _viewPrefabPath = "OV_UpdateNotifyPopup/UpdateNotifyPopupView";
};

} // namespace Core

using Core::UpdateNotifySettings;

} // namespace Orvanta
