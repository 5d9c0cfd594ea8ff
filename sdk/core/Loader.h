#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// The publisher's splash, which shows while its services start.
class Loader : public Component {
    ENGINE_TYPE(Loader, Component)

public:
    /// Set while one is running, so that the game knows that there is something to wait for.
    static inline Ref<Loader> Instance;
    static inline bool IsDone = false;
    static inline Event<> OnLoadComplete;
};

} // namespace Orvanta
