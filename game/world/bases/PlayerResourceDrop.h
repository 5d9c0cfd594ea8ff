#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class Currency;

/// Throws a currency's pickup from here to somewhere else, just for show.
class PlayerResourceDrop : public Component {
    ENGINE_TYPE(PlayerResourceDrop, Component)

public:
    void DropResource(Ref<Currency> currency, Ref<Transform> targetTransform);

private:
    float m_DropDuration = 0.5f;
};

} // namespace Pelanor
