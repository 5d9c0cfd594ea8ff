#include "engine/content/Register.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

// Types that content names, but which have no settings or behaviour.
namespace Pelanor {

class AddressableManager : public ScriptableSingletonBase<AddressableManager> {
    ENGINE_TYPE(AddressableManager, Asset)
};

class PlayTestSettings : public ScriptableSingletonBase<PlayTestSettings> {
    ENGINE_TYPE(PlayTestSettings, Asset)
};

class OcclusionCullingToggle : public Component {
    ENGINE_TYPE(OcclusionCullingToggle, Component)
};

REGISTER(AddressableManager);
REGISTER(PlayTestSettings);
REGISTER(OcclusionCullingToggle);

} // namespace Pelanor
