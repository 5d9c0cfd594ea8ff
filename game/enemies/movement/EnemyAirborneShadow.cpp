#include "game/enemies/movement/EnemyAirborneShadow.h"

#include "game/enemies/movement/Planar.h"

namespace Pelanor {

void EnemyAirborneShadow::Initialize(Ref<Transform> reference)
{
    if (!_shadow)
        return;
    _initialScale = _shadowTransform->LocalScale();
    SetVisible(true);
    // Shadow less reference, so that adding it to a reference height gives the shadow's own height back; the other
    // way round would lift a shadow authored below the body above it.
    if (reference)
        _groundYOffset = _shadowTransform->Position().y - reference->Position().y;
}

void EnemyAirborneShadow::Prepare(float referenceY, float maxHeight)
{
    if (!_shadow)
        return;
    _currentGroundYPos = referenceY + _groundYOffset;
    _currentMaxHeight = Planar::Safe(std::abs(maxHeight));
}

void EnemyAirborneShadow::Project(Vec3 airbornePosition) const
{
    if (!_shadow)
        return;
    SetVisible(true);
    const float ground = std::min(_currentGroundYPos, airbornePosition.y);
    _shadowTransform->SetPosition(Planar::AtHeight(airbornePosition, ground));
    _shadowTransform->SetLocalScale(_initialScale *
                                    (1 - (airbornePosition.y - ground) / (ScaleHeightFactor * _currentMaxHeight)));
}

void EnemyAirborneShadow::SetVisible(bool visible) const
{
    if (_shadow && _shadow->IsActiveSelf() != visible)
        _shadow->SetActive(visible);
}

void EnemyAirborneShadow::Reset(Ref<Transform> reference)
{
    if (!_shadow)
        return;
    SetVisible(true);
    _shadowTransform->SetLocalScale(_initialScale);
    if (!reference)
        return;
    _currentGroundYPos = reference->Position().y + _groundYOffset;
    _shadowTransform->SetPosition(Planar::AtHeight(reference->Position(), _currentGroundYPos));
}

} // namespace Pelanor
