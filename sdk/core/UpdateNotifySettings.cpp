#include "sdk/core/UpdateNotifySettings.h"

#include "engine/content/Register.h"

namespace Orvanta {

REGISTER(UpdateNotifySettings, _viewPrefabPath);

} // namespace Orvanta
