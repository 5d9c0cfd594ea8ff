#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Runs routines for code that has no object of its own.
class EmptyRoutineHost : public Component {
    ENGINE_TYPE(EmptyRoutineHost, Component)

public:
    /// Created on first use, and kept across scenes.
    static Ref<EmptyRoutineHost> Instance();

private:
    static inline Ref<EmptyRoutineHost> _instance;
};

} // namespace Pelanor
