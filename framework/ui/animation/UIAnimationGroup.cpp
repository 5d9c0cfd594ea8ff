/*
 * Builds the chosen animations from a preset or from the group's own data and plays them as one
 * sequence. Initialize comes first: it copies the settings, makes an animation for each kind
 * switched on and captures the base values. Play then gathers their tweens behind the group's
 * delay, while ApplyInstant goes straight to the end values without a sequence.
 */
#include "framework/ui/animation/UIAnimationGroup.h"

#include "engine/content/Register.h"

namespace Kestra {

REGISTER(UIAnimationGroupDataAsset, m_AnimationData);

void UIAnimationGroup::ReadFrom(const Node& node, LoadContext& context)
{
    // A bare value in place of a set of fields names the preset, so the switch that the fields
    // would have set is turned on here.
    if (node.IsScalar()) {
        m_UsePreset = true;
        Read(m_AnimationGroupDataAsset, node, context);
    } else {
        ReadFields(*this, node, context);
    }
}

void UIAnimationGroup::Initialize(Ref<RectTransform> rectTransform)
{
    _rectTransform = rectTransform;
    // The preset has to be assigned when m_UsePreset is on; the group's own data is then ignored.
    _data = m_UsePreset ? m_AnimationGroupDataAsset->m_AnimationData : m_AnimationGroupData;

    // Another Initialize replaces these objects, and the new ones capture their base afresh, since
    // StoreBaseValues works once per object.
    _moveAnimation = _data.m_Move ? std::make_unique<MoveAnimation>(rectTransform, _data.m_MoveAnimation) : nullptr;
    _rotateAnimation =
        _data.m_Rotate ? std::make_unique<RotateAnimation>(rectTransform, _data.m_RotateAnimation) : nullptr;
    _scaleAnimation = _data.m_Scale ? std::make_unique<ScaleAnimation>(rectTransform, _data.m_ScaleAnimation) : nullptr;
    _fadeAnimation = _data.m_Fade ? std::make_unique<FadeAnimation>(rectTransform, _data.m_FadeAnimation) : nullptr;
    _colorAnimation = _data.m_Color ? std::make_unique<ColorAnimation>(rectTransform, _data.m_ColorAnimation) : nullptr;
    for (UIAnimation* animation : Animations())
        animation->StoreBaseValues();
}

std::vector<UIAnimation*> UIAnimationGroup::Animations() const
{
    std::vector<UIAnimation*> animations;
    if (_data.m_Move && _moveAnimation)
        animations.push_back(_moveAnimation.get());
    if (_data.m_Rotate && _rotateAnimation)
        animations.push_back(_rotateAnimation.get());
    if (_data.m_Scale && _scaleAnimation)
        animations.push_back(_scaleAnimation.get());
    if (_data.m_Fade && _fadeAnimation)
        animations.push_back(_fadeAnimation.get());
    if (_data.m_Color && _colorAnimation)
        animations.push_back(_colorAnimation.get());
    return animations;
}

Sequence UIAnimationGroup::Play()
{
    _sequence.Kill();
    if (m_HideSceneObjectOnStart) {
        _rectTransform->SetObjectActive(false);
        Log::Debug("Hiding {} until its animation starts", _rectTransform->Name());
    }
    _sequence = Sequence::Create(_rectTransform);
    if (Delay > 0)
        _sequence.SetDelay(Delay);
    // Time 0 comes after the sequence's delay, so the object reappears as the tweens begin. The
    // callback holds its own copy of the rectangle reference and does not need the group.
    if (m_HideSceneObjectOnStart)
        _sequence.InsertCallback(0, _rectTransform, [rect = _rectTransform] { rect->SetObjectActive(true); });

    bool first = true;
    for (UIAnimation* animation : Animations()) {
        // A kind whose component is missing makes no tween and adds nothing.
        const Tween tween = animation->Animate();
        if (!tween)
            continue;
        // The first real tween is appended, and the others join at its start, so they all run
        // together. An empty tween leaves the flag alone: if a fade makes none, the colour after
        // it can still be the one appended.
        if (std::exchange(first, false))
            _sequence.Append(tween);
        else
            _sequence.Join(tween);
    }
    return _sequence;
}

void UIAnimationGroup::StopIfPlaying()
{
    if (_sequence.IsPlaying())
        _sequence.Kill();
}

void UIAnimationGroup::ApplyInstant()
{
    // A sequence still running would move the properties off their end values again.
    StopIfPlaying();
    for (UIAnimation* animation : Animations())
        animation->ApplyInstant();
}

} // namespace Kestra
