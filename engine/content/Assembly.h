#pragma once

#include "engine/content/Node.h"

namespace Engine {

/// Puts files together before anything is made from them: nested prefabs, overrides, `extends` and additions.
/// An assembled object has only its own keys, its components and `children`.
namespace Assembly {

Node OfAsset(const std::string& file);
/// An asset's fields, merged over those of the asset that it `extends`.
Node Extended(const Node& asset);
Node OfPrefab(const std::string& file);
/// An object whose children are the scene's top objects.
Node OfScene(const std::string& file);
Node OfObject(const Node& object);

/// Reads every addition, so that those without a target are reported.
void CheckAdditions();

inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

} // namespace Assembly
} // namespace Engine
