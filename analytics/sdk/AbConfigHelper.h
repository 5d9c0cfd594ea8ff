#pragma once

#include "sdk/Prelude.h"

/// Lets the test-group service override the built-in remote values.
namespace Orvanta::AbConfigHelper {

void Init();
bool IsInited();
/// Tells whether any row changed. Values lose their spaces, quotes, brackets and braces, so JSON cannot come this way.
void UpdateRemoveConfig(Callback<bool> done);

} // namespace Orvanta::AbConfigHelper
