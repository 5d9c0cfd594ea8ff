#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears for sounds that have a place. Without one, they play as if they had none.
class AudioListener : public Component {
    ENGINE_TYPE(AudioListener, Component)

public:
    /// The one enabled last.
    static Ref<AudioListener> Current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
