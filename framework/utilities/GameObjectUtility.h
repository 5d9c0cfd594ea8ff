#pragma once

#include "framework/Prelude.h"

namespace Kestra::GameObjectUtility {

/// Copies a prefab or a live template under the parent, and gives the same kind of component.
auto InstantiatePrefab(const auto& original, Ref<Transform> parentTransform)
{
    return Instantiate(original, parentTransform);
}

} // namespace Kestra::GameObjectUtility
