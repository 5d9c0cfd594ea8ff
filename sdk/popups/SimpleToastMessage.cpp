#include "sdk/popups/SimpleToastMessage.h"

#include "engine/content/Register.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "sdk/util/ObjectUtil.h"
#include "sdk/util/OverTime.h"

namespace Orvanta {
namespace {

constexpr float RiseSeconds = 0.25f;
constexpr float StaySeconds = 2;
constexpr float RestHeight = 50, GoneHeight = 120;

class SimpleToastMessageSettings : public Asset {
    ENGINE_TYPE(SimpleToastMessageSettings, Asset)

public:
    OptionalRef<Sprite> _bgSprite;
    Color _bgColor{0, 0, 0, 0.5f};
    Vec2 _posOffset;
    OptionalRef<Font> _fontAsset;
    int _sortingOrder = 20;
};

class SimpleToastMessageView : public Component {
    ENGINE_TYPE(SimpleToastMessageView, Component)

public:
    void Init(const SimpleToastMessageSettings& settings)
    {
        _rtfAlign->SetAnchoredPosition(_rtfAlign->AnchoredPosition() + settings._posOffset);
        _imageBg->SetColor(settings._bgColor);
        if (settings._bgSprite)
            _imageBg->SetSprite(settings._bgSprite);
        if (settings._fontAsset)
            _tmpMessage->SetFont(settings._fontAsset);
    }

    void Show(const std::string& message, Action done, int sortingOrder)
    {
        _tmpMessage->SetText(message);
        _canvas->SetSortingOrder(sortingOrder);
        StopAllRoutines();
        StartRoutine(Play(done));
    }

private:
    Routine Play(Action done)
    {
        co_await Rise(0, RestHeight, 0, 1);
        co_await Seconds(StaySeconds);
        co_await Rise(RestHeight, GoneHeight, 1, 0);
        done();
    }

    Routine Rise(float from, float to, float fromAlpha, float toAlpha)
    {
        const auto pose = [&](float height, float alpha) {
            RectOf(_canvasGroup)->SetAnchoredPosition({0, Math::Lerp(from, to, height)});
            _canvasGroup->SetAlpha(Math::Lerp(fromAlpha, toAlpha, alpha));
        };
        co_await OverTime(RiseSeconds, [&](float progress) { pose(_curve.Evaluate(progress), progress); });
        pose(1, 1);
    }

    Ref<Canvas> _canvas;
    Ref<RectTransform> _rtfAlign;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _imageBg;
    Ref<Text> _tmpMessage;
    Curve _curve = Curve::EaseInOut();
};

REGISTER(SimpleToastMessageSettings, _bgSprite, _bgColor, _posOffset, _fontAsset, _sortingOrder);
REGISTER(SimpleToastMessageView, _canvas, _rtfAlign, _canvasGroup, _imageBg, _tmpMessage, _curve);

Ref<SimpleToastMessageSettings> _settings;
Ref<SimpleToastMessageView> _view;

void Init()
{
    if (_settings)
        return;
    _settings = Assets::TryLoad<SimpleToastMessageSettings>("Orvanta/SimpleToastMessageSettings");
    if (!_settings)
        return Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    _view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView", nullptr);
    if (!_view)
        return Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    _view->GetSceneObject()->KeepAcrossScenes();
    _view->Init(*_settings);
}

} // namespace

void SimpleToastMessage::Show(const std::string& message, Action done, std::optional<int> sortingOrder)
{
    if (message.empty())
        return;
    Init();
    if (_view)
        _view->Show(message, done, sortingOrder.value_or(_settings->_sortingOrder));
}

} // namespace Orvanta
