#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class Renderer;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;

/// Sways a part of an enemy's model, faster while the enemy is hunting.
class BoneWobble : public Component {
    ENGINE_TYPE(BoneWobble, Component)

public:
    ENGINE_NESTED_ENUM(Axis, X = 0, Y = 1, Z = 2);

    struct TransformData {
        TransformData() = default;
        explicit TransformData(const Transform& transform);

        Vec3 Position{};
        Quat Rotation{1, 0, 0, 0};
        Vec3 LocalScale{1};
    };

    std::vector<Ref<Transform>> m_DampedBones;
    OptionalRef<EnemyBrain> m_EnemyBrain;
    Axis movementAxis = Axis::X;
    float movementSpeed = 2, chasedMovementSpeed = 2, movementAmplitude = 0.5f;
    Axis rotationAxis = Axis::Z;
    float rotationSpeed = 2, chasedRotationSpeed = 2;
    /// Degrees.
    float rotationAmplitude = 15, chaseRotationAmplitude = 15;

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec3 initialPosition{}, initialRotation{};
    float _targetMovementSpeed = 0, _targetRotationSpeed = 0, _targetRotationAmplitude = 0;
    OrderedMap<Ref<Transform>, TransformData> boneData;
};

/// Drifts across its parent in a straight line and bounces off the edges.
class BubbleMovement : public Component {
    ENGINE_TYPE(BubbleMovement, Component)

public:
    /// Canvas units a second.
    Vec2 speedRange{50, 100};
    Vec2 directionRangeX{-1, 1}, directionRangeY{-1, 1};

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    OptionalRef<RectTransform> rectTransform, parentRectTransform;
    Vec2 direction{1, 0};
    float speed = 0;
    Vec2 _initialPos{};
};

/// Switches the outline of the enemies on or off. The creatures share their material with the whole world, so the
/// switch goes on each enemy renderer rather than on the material.
class FindShaderMaterials : public Component {
    ENGINE_TYPE(FindShaderMaterials, Component)

public:
    static inline Ref<FindShaderMaterials> Instance;

    void Find();
    void SetAsActive(bool enabled);
    bool EnableOutline() const { return _enableOutline; }
    int FoundCount() const { return Count(_renderersUsingShader); }

    std::vector<ShaderKind> targetShaders{ShaderKind::Lit};

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override;

    bool _enableOutline = true;
    std::vector<Ref<Renderer>> _renderersUsingShader;
    bool _hasFoundAllRenderers = false;

public:
    static constexpr std::string_view OutlineEnabled = "_OutlineEnabled";
};

/// A designer's note on a scene object; nothing reads it while the game runs.
class Comment : public Component {
    ENGINE_TYPE(Comment, Component)

public:
    ENGINE_NESTED_ENUM(IconType, NoIcon = 0, Info = 1, Warning = 2, WarningSoft = 3, Error = 4, ErrorSoft = 5,
                       Question = 6, BugOk = 7, BugWarning = 8, LockRed = 9, LockBlue = 10, CrossRed = 11,
                       CrossBlue = 12, CheckRed = 13, CheckBlue = 14, Star = 15, Leaf = 16);

    const std::string& CommentText() const { return commentText; }
    void SetCommentText(std::string text) { commentText = std::move(text); }
    int CommentIconType() const { return commentIconType; }
    void SetCommentIconType(int type) { commentIconType = type; }

private:
    std::string commentText;
    int commentIconType = static_cast<int>(IconType::NoIcon);
};

} // namespace Pelanor
