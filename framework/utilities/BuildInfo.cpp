/*
 * Reads the Android version and build from version_info.json.
 */
#include "framework/utilities/BuildInfo.h"

#include "engine/content/Content.h"
#include "engine/core/Json.h"
#include "framework/Prelude.h"

namespace Kestra {

PlatformInfo BuildInfoLoader::GetCurrentPlatformInfo()
{
    // A missing file is parsed as empty text and a failed parse becomes an empty Json, so both end
    // in the "?" defaults.
    const Json file = Json::Parse(Content::ReadText("version_info.json").value_or("")).value_or(Json());
    BuildInfo info;
    info.android.version = file["android"]["version"].AsString(info.android.version);
    info.android.build = file["android"]["build"].AsString(info.android.build);
    return info.android;
}

} // namespace Kestra
