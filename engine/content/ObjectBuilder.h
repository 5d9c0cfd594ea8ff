#pragma once

#include "engine/content/Node.h"

#include <vector>

namespace Engine {

class Asset;
class SceneObject;

/// Makes objects from assembled content. They belong to no scene yet.
namespace ObjectBuilder {

struct Result {
    SceneObject* top = nullptr;
    /// The assets that its components refer to.
    std::vector<Asset*> assets;

    void EnableAssets() const;
};

/// The scene's top objects are the children of `top`.
Result BuildScene(const std::string& file);
/// Built once and kept.
const Result& ReadPrefab(const std::string& file);

} // namespace ObjectBuilder
} // namespace Engine
