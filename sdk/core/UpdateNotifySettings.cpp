/*
 * Registers the asset type together with its view path field.
 */
#include "sdk/core/UpdateNotifySettings.h"

#include "engine/content/Register.h"

namespace Orvanta::Core {

REGISTER(UpdateNotifySettings, _viewPrefabPath);

} // namespace Orvanta::Core
