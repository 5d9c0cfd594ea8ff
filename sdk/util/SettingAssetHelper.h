#pragma once

#include "sdk/Prelude.h"
#include "sdk/util/ShortTypeName.h"

namespace Orvanta {

namespace Util::SettingAssetHelper {

template<class T>
std::string GetDefaultResourcePath()
{
    return fmt::format("Orvanta/{}", ShortTypeName<T>());
}

} // namespace Util::SettingAssetHelper
namespace SettingAssetHelper = Util::SettingAssetHelper;

namespace FeatureTemplate::Common::SettingsUtil {

/// The settings of an optional feature; none when the game ships none.
template<class T>
Ref<T> LoadSettingsFile()
{
    return Assets::TryLoad<T>(fmt::format("Orvanta/FeatureTemplate/Settings/{}", ShortTypeName<T>()));
}

} // namespace FeatureTemplate::Common::SettingsUtil
} // namespace Orvanta
