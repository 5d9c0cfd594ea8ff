#pragma once

#include "engine/render/model/ModelRecipe.h"
#include "engine/scene/Component.h"

namespace Engine {

class Model;

/// One rigid piece of the nearest `Model` at or above its object, which draws and colours it.
class Limb : public Component {
    ENGINE_TYPE(Limb, Component)

public:
    Mesh GetMesh() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;
    void Validate(Problems& problems) const override;

private:
    ModelParts m_Parts;
    /// Takes another limb's parts as they are, or mirrored.
    OptionalRef<Limb> m_Like;
    OptionalRef<Limb> m_Mirror;

    Ref<Model> m_Model;
};

} // namespace Engine
