#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy::Movement {

/// Keeps a shadow on the ground under a body in the air, and shrinks it with height. Without a shadow it does nothing.
class EnemyAirborneShadow {
public:
    static constexpr float ScaleHeightFactor = 3;

    explicit EnemyAirborneShadow(Ref<SceneObject> shadow = {})
        : _shadow(shadow), _shadowTransform(shadow ? shadow->GetTransform() : nullptr)
    {}
    bool HasShadow() const { return static_cast<bool>(_shadow); }
    void Initialize(Ref<Transform> reference);
    void Prepare(float referenceY, float maxHeight);
    void Project(Vec3 airbornePosition) const;
    void SetVisible(bool visible) const;
    void Reset(Ref<Transform> reference);

private:
    Ref<SceneObject> _shadow;
    Ref<Transform> _shadowTransform;
    Vec3 _initialScale{1};
    float _groundYOffset = 0;
    float _currentGroundYPos = 0;
    float _currentMaxHeight = 1;
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::EnemyAirborneShadow;

} // namespace Pelanor
