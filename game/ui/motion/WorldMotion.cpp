/*
 * Drives small scene effects: swaying enemy parts, bubbles that bounce inside their parent, and
 * the outline switch for enemies. The sway works out its offset from the clock each frame, while a
 * bubble adds a step to its last position. The outline switch scans the scene on first use if Find
 * has not run yet, keeps the renderers it found and writes the value to each.
 */
#include "game/ui/motion/WorldMotion.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

REGISTER(BoneWobble, m_DampedBones, m_EnemyBrain, movementAxis, movementSpeed, chasedMovementSpeed, movementAmplitude,
         rotationAxis, rotationSpeed, chasedRotationSpeed, rotationAmplitude, chaseRotationAmplitude);
REGISTER(BubbleMovement, speedRange, directionRangeX, directionRangeY);
REGISTER(FindShaderMaterials, targetShaders);
REGISTER(Comment, commentText, commentIconType);

namespace {

// The axis value is the vector's index: Y with 0.5 gives (0, 0.5, 0).
Vec3 Along(BoneWobble::Axis axis, float amount)
{
    Vec3 offset(0);
    offset[int(axis)] = amount;
    return offset;
}

} // namespace

BoneWobble::TransformData::TransformData(const Transform& transform)
    : Position(transform.LocalPosition()), Rotation(transform.LocalRotation()), LocalScale(transform.LocalScale())
{}

void BoneWobble::Validate(Problems& problems) const
{
    // Compares each entry with those before it and skips empty slots, so a bone listed three times
    // is reported three times.
    for (int i = 0; i < Count(m_DampedBones); ++i)
        for (int j = 0; j < i; ++j)
            if (m_DampedBones[i] && m_DampedBones[i] == m_DampedBones[j])
                problems.Error("'{}' is listed twice", m_DampedBones[i]->Name());
}

void BoneWobble::OnCreate()
{
    for (const Ref<Transform>& bone : m_DampedBones)
        if (bone)
            boneData[bone] = TransformData(*bone);
}

void BoneWobble::OnEnable()
{
    // Read at each enable, so the sway centres on wherever the object stands by then.
    initialPosition = GetTransform()->LocalPosition();
    initialRotation = GetTransform()->LocalEuler();
}

void BoneWobble::OnDisable()
{
    for (const auto& [bone, data] : boneData)
        if (bone) {
            bone->SetLocalPosition(data.Position);
            bone->SetLocalRotation(data.Rotation);
            bone->SetLocalScale(data.LocalScale);
        }
}

void BoneWobble::Update()
{
    // Without a brain or a state the calm values apply.
    const EnemyState* state = m_EnemyBrain ? m_EnemyBrain->CurrentState : nullptr;
    const bool alerted = state && state->IsAlertedState();
    _targetMovementSpeed = alerted ? chasedMovementSpeed : movementSpeed;
    _targetRotationSpeed = alerted ? chasedRotationSpeed : rotationSpeed;
    _targetRotationAmplitude = alerted ? chaseRotationAmplitude : rotationAmplitude;
    const float time = Time::Now();
    // Set from the rest pose, not added to the last frame, so no error builds up. With amplitude
    // 0.5 and speed 2, the sine first peaks at about 0.79 seconds and a full swing takes about
    // 3.14.
    GetTransform()->SetLocalPosition(initialPosition +
                                     Along(movementAxis, movementAmplitude * std::sin(time * _targetMovementSpeed)));
    GetTransform()->SetLocalEuler(
        initialRotation + Along(rotationAxis, _targetRotationAmplitude * std::sin(time * _targetRotationSpeed)));
}

void BubbleMovement::Start()
{
    rectTransform = RectOf(this);
    parentRectTransform = rectTransform->Parent().As<RectTransform>();
    _initialPos = rectTransform->AnchoredPosition();
    // Drawn once, in Start; the direction is drawn anew at each enable.
    speed = Random::Range(speedRange.x, speedRange.y);
}

void BubbleMovement::OnEnable()
{
    // Null until Start has run, when there is no stored position to go back to.
    if (rectTransform)
        rectTransform->SetAnchoredPosition(_initialPos);
    const Vec2 raw(Random::Range(directionRangeX.x, directionRangeX.y),
                   Random::Range(directionRangeY.x, directionRangeY.y));
    direction = Math::Normalize(raw);
}

void BubbleMovement::Update()
{
    if (!rectTransform || !parentRectTransform)
        return;
    Vec2 position = rectTransform->AnchoredPosition() + direction * speed * Time::Delta();
    // Half the free space each way from the centre: a parent 800 wide and a bubble 100 wide leave
    // 350.
    const Vec2 room = (parentRectTransform->Size() - rectTransform->Size()) / 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] > room[axis] || position[axis] < -room[axis]) {
            direction[axis] = -direction[axis];
            // Put back on the edge, or the next frame could still be outside and flip the
            // direction again: 352 becomes 350.
            position[axis] = std::clamp(position[axis], -std::abs(room[axis]), std::abs(room[axis]));
        }
    }
    rectTransform->SetAnchoredPosition(position);
}

void FindShaderMaterials::OnDestroy()
{
    // A newer one may have taken the slot already; that one must stay.
    if (Instance == this)
        Instance = nullptr;
}

void FindShaderMaterials::Find()
{
    _renderersUsingShader.clear();
    for (const Ref<Renderer>& renderer : FindComponents<Renderer>(Inactive::Include)) {
        // Only enemies are outlined; anything else is passed over.
        if (!renderer->GetComponentInParent<EnemyEntity>(Inactive::Include))
            continue;
        const Ref<Material> material = renderer->SharedMaterial();
        if (material && Contains(targetShaders, material->Shader))
            _renderersUsingShader.push_back(renderer);
    }
    // SetAsActive does not scan again after this, so enemies spawned later need another call to
    // Find.
    _hasFoundAllRenderers = true;
}

void FindShaderMaterials::SetAsActive(bool enabled)
{
    _enableOutline = enabled;
    if (!_hasFoundAllRenderers)
        Find();
    // On each enemy's renderer rather than on the shared materials: models without a material of their own, the crab
    // and props too, all draw with the default lit one. The painter reads only this value, so no keyword is switched.
    for (const Ref<Renderer>& renderer : _renderersUsingShader)
        if (renderer)
            renderer->Overrides.SetFloat(OutlineEnabled, enabled ? 1 : 0);
}

} // namespace Pelanor
