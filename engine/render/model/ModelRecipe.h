#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// The colours that parts name with `$`.
using ModelColors = OrderedMap<std::string, Color>;

/// A list of solids that makes one mesh. Copies share the meshes built from it, one for each set of colours.
class ModelParts {
public:
    explicit operator bool() const { return m_Shared != nullptr; }

    /// `flipped` gives the mirror image, for the left one of a pair.
    Mesh GetMesh(const ModelColors& colors = {}, bool flipped = false) const;
    void AppendTo(MeshData& mesh, const ModelColors& colors) const;
    /// The colours that it names and `colors` lacks.
    std::vector<std::string> MissingColors(const ModelColors& colors) const;

    void ReadFrom(const Node& node, LoadContext& context);

private:
    struct Shared;
    std::shared_ptr<Shared> m_Shared;
};

/// Parts that several models use.
class ModelRecipe : public Asset {
    ENGINE_TYPE(ModelRecipe, Asset)

public:
    ModelParts Parts;
    /// For those that the model leaves out.
    ModelColors Colors;

    /// Its own colours, with the model's taking their place.
    ModelColors ColorsUnder(const ModelColors& model) const;
    Mesh GetMesh(const ModelColors& colors = {}) const { return Parts.GetMesh(ColorsUnder(colors)); }
};

} // namespace Engine
