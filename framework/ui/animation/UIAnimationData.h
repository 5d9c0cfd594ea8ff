/*
 * Holds the settings from which this namespace's animations are built: a record for each kind with
 * its timing and target, gathered behind switches in a group record. An animation copies its
 * record when constructed, so later changes to the record do not reach it.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "framework/Prelude.h"

namespace Kestra {

// A new type needs a case in MoveProperty, which otherwise throws, and, if it is anchored, one in
// MoveAnimation::CaptureBaseValues, whose default reads the local position.
ENGINE_ENUM(MoveTypes, AnchoredMove, AnchoredMoveX, AnchoredMoveY, LocalMove, LocalMoveX, LocalMoveY);
ENGINE_ENUM(ScaleTypes, Scale, ScaleX, ScaleY, ScaleZ);

struct CommonAnimationData {
    float m_Duration = 0.25f;
    float m_Delay = 0;
    Ease m_Ease = Ease::Default;

    FIELDS(m_Duration, m_Delay, m_Ease)
};

template<class T>
struct TargetSettings {
    /// Starts at the target and comes back, instead of going there.
    bool TargetFrom = false;
    // The braces zero a plain number, so a fade with no target given goes to alpha 0.
    T Target{};

    FIELDS(TargetFrom, Target)
};

struct MoveAnimationData {
    MoveTypes m_MoveType = MoveTypes::AnchoredMove;
    // The Kestra:: is needed because the member has the same name as its template.
    Kestra::TargetSettings<Vec3> TargetSettings;
    CommonAnimationData m_CommonData;

    FIELDS(m_MoveType, TargetSettings, m_CommonData)
};

struct RotateAnimationData {
    CommonAnimationData m_CommonData;
    // Applies to the captured base as well as the target, so both are world angles or both local
    // ones.
    bool m_UseGlobalRotation = false;
    Kestra::TargetSettings<Vec3> TargetSettings;

    FIELDS(m_CommonData, m_UseGlobalRotation, TargetSettings)
};

struct ScaleAnimationData {
    CommonAnimationData m_CommonData;
    // For a single axis the rest of the target is ignored: ScaleY with (3, 2, 3) only takes y to
    // 2.
    ScaleTypes m_ScaleType = ScaleTypes::Scale;
    Kestra::TargetSettings<Vec3> TargetSettings;

    FIELDS(m_CommonData, m_ScaleType, TargetSettings)
};

struct FadeAnimationData {
    ENGINE_NESTED_ENUM(TargetTypes, Image, CanvasGroup);

    CommonAnimationData m_CommonData;
    TargetTypes TargetType = TargetTypes::Image;
    Kestra::TargetSettings<float> TargetSettings;

    FIELDS(m_CommonData, TargetType, TargetSettings)
};

struct ColorAnimationData {
    ENGINE_NESTED_ENUM(TargetTypes, Image, Text);

    CommonAnimationData m_CommonData;
    TargetTypes TargetType = TargetTypes::Image;
    Kestra::TargetSettings<Color> TargetSettings;

    FIELDS(m_CommonData, TargetType, TargetSettings)
};

/// A switch and a record for each kind of animation.
struct UIAnimationGroupData {
    // The switch alone decides whether a kind is built; a filled-in record behind a false switch
    // has no effect.
    bool m_Move = false;
    MoveAnimationData m_MoveAnimation;
    bool m_Rotate = false;
    RotateAnimationData m_RotateAnimation;
    bool m_Scale = false;
    ScaleAnimationData m_ScaleAnimation;
    bool m_Fade = false;
    FadeAnimationData m_FadeAnimation;
    bool m_Color = false;
    ColorAnimationData m_ColorAnimation;

    FIELDS(m_Move, m_MoveAnimation, m_Rotate, m_RotateAnimation, m_Scale, m_ScaleAnimation, m_Fade, m_FadeAnimation,
           m_Color, m_ColorAnimation)
};

/// A preset that many widgets share.
class UIAnimationGroupDataAsset : public Asset {
    ENGINE_TYPE(UIAnimationGroupDataAsset, Asset)

public:
    UIAnimationGroupData m_AnimationData;
};

} // namespace Kestra
