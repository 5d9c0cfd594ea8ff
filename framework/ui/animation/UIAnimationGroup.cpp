#include "framework/ui/animation/UIAnimationGroup.h"

#include "engine/content/Register.h"

namespace Kestra {

REGISTER(UIAnimationGroupDataAsset, m_AnimationData);

void UIAnimationGroup::ReadFrom(const Node& node, LoadContext& context)
{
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
    const UIAnimationGroupData& data = m_UsePreset ? m_AnimationGroupDataAsset->m_AnimationData : m_AnimationGroupData;

    _animations.clear();
    if (data.m_Move)
        _animations.push_back(std::make_unique<MoveAnimation>(rectTransform, data.m_MoveAnimation));
    if (data.m_Rotate)
        _animations.push_back(std::make_unique<RotateAnimation>(rectTransform, data.m_RotateAnimation));
    if (data.m_Scale)
        _animations.push_back(std::make_unique<ScaleAnimation>(rectTransform, data.m_ScaleAnimation));
    if (data.m_Fade)
        _animations.push_back(std::make_unique<FadeAnimation>(rectTransform, data.m_FadeAnimation));
    if (data.m_Color)
        _animations.push_back(std::make_unique<ColorAnimation>(rectTransform, data.m_ColorAnimation));
    for (const auto& animation : _animations)
        animation->StoreBaseValues();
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
    if (m_HideSceneObjectOnStart)
        _sequence.InsertCallback(0, _rectTransform, [rect = _rectTransform] { rect->SetObjectActive(true); });

    bool first = true;
    for (const auto& animation : _animations) {
        // A kind whose component is missing makes no tween and adds nothing.
        const Tween tween = animation->Animate();
        if (!tween)
            continue;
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
    StopIfPlaying();
    for (const auto& animation : _animations)
        animation->ApplyInstant();
}

} // namespace Kestra
