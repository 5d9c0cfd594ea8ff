#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Core::ABTestHelper {

/// Lets the test-group service override the built-in remote values and set the player's test status.
class AbConfigHelper {
public:
    static bool IsInited();
    static void Init();
    /// Tells whether any row changed. Values lose their spaces, quotes, brackets and braces on the way.
    static void UpdateRemoveConfig(Callback<bool> done);
};

} // namespace Orvanta::Core::ABTestHelper

namespace Orvanta {
using Core::ABTestHelper::AbConfigHelper;
} // namespace Orvanta
