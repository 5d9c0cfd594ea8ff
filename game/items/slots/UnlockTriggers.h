#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class LeftClawData;

/// Announces that something was reached, on its first frame if that is already so.
struct ITrigger {
    bool Triggered = false;
    Event<> OnTrigger;

protected:
    void SetTriggered(bool triggered);
};

class PlayerLevelBasedUnlockTrigger : public Component, public ITrigger {
    ENGINE_TYPE(PlayerLevelBasedUnlockTrigger, Component)

    void Start() override;

    int m_UnlockAt = 0;
};

class ProstheticClawSlotUnlockTrigger : public Component, public ITrigger {
    ENGINE_TYPE(ProstheticClawSlotUnlockTrigger, Component)

    void Start() override;

    Ref<LeftClawData> m_LeftClawData;
};

} // namespace Pelanor
