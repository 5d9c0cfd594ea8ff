#pragma once

#include "engine/core/Curve.h"
#include "sdk/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
} // namespace Engine

namespace Orvanta {
namespace UI::Popup {

/// Fades and scales a popup in and out, in game time.
class ShowHideDirector : public Component {
    ENGINE_TYPE(ShowHideDirector, Component)

public:
    void SetDuration(float seconds) { _duration = seconds; }
    /// Takes the hidden pose, without counting as a request.
    void Init();
    // Asking for the state that was last asked for does nothing, and never calls back. An interrupted animation does.
    void Show(Action done = {}, bool immediately = false) { Request(true, done, immediately); }
    void Hide(Action done = {}, bool immediately = false) { Request(false, done, immediately); }

private:
    void Request(bool show, Action done, bool immediately);
    Routine Direct(bool show, float duration);
    /// With `setsInteraction`, a group takes input only while it can be seen.
    void Pose(float alpha, float scale, bool setsInteraction = false);

    std::vector<Ref<CanvasGroup>> _canvasGroupList;
    std::vector<Ref<RawImage>> _rawImageList;
    std::vector<Ref<Image>> _imageList;
    std::vector<Ref<Transform>> _transforms;
    float _duration = 0.25f;
    Curve _curveForShow = Curve::Linear();
    Curve _curveForHide = Curve::Linear();
    /// The hide curve gives the scale itself.
    bool _normalizedProgress = false;
    bool _controllableInteractable = false;

    RoutineHandle _coDirecting;
    Action _doneCallback;
    bool _isSetToIsShown = false;

public:
    bool IsShown = false;
};

} // namespace UI::Popup

using UI::Popup::ShowHideDirector;

} // namespace Orvanta
