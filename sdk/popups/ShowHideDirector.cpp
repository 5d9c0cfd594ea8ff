#include "sdk/popups/ShowHideDirector.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "sdk/util/OverTime.h"

namespace Orvanta::UI::Popup {

REGISTER(ShowHideDirector, _canvasGroupList, _rawImageList, _imageList, _transforms, _duration, _curveForShow,
         _curveForHide, _normalizedProgress, _controllableInteractable);

void ShowHideDirector::Init() { Pose(0, 0); }

void ShowHideDirector::Pose(float alpha, float scale, bool setsInteraction)
{
    for (const Ref<CanvasGroup>& group : _canvasGroupList) {
        group->SetAlpha(alpha);
        if (setsInteraction) {
            group->Interactable = alpha > 0;
            group->BlocksRaycasts = alpha > 0;
        }
    }
    for (const Ref<RawImage>& image : _rawImageList)
        image->SetColor(image->GetColor().WithAlpha(alpha));
    for (const Ref<Image>& image : _imageList)
        image->SetColor(image->GetColor().WithAlpha(alpha));
    for (const Ref<Transform>& transform : _transforms)
        transform->SetLocalScale(scale);
}

void ShowHideDirector::Request(bool show, Action done, bool immediately)
{
    if (std::exchange(_isSetToIsShown, true) && IsShown == show)
        return;
    IsShown = show;
    _coDirecting.Stop();
    std::exchange(_doneCallback, nullptr)();
    _doneCallback = done;
    _coDirecting = StartRoutine(Direct(show, immediately ? 0 : _duration));
}

Routine ShowHideDirector::Direct(bool show, float duration)
{
    const Curve& curve = show ? _curveForShow : _curveForHide;
    const bool grows = show || _normalizedProgress;
    co_await OverTime(duration, [&](float progress) {
        Pose(show ? progress : 1 - progress, grows ? curve.Evaluate(progress) : 1 - curve.Evaluate(progress));
    });
    Pose(show ? 1 : 0, grows ? 1 : 0, _controllableInteractable);
    std::exchange(_doneCallback, nullptr)();
}

} // namespace Orvanta::UI::Popup
