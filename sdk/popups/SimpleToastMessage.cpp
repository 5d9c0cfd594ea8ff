#include "sdk/popups/SimpleToastMessage.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "sdk/util/ObjectUtil.h"

namespace Orvanta {
namespace {

constexpr float RiseSeconds = 0.25f;
constexpr float StaySeconds = 2;
constexpr float RestHeight = 50, GoneHeight = 120;

class SimpleToastMessageSettings : public Asset {
    ENGINE_TYPE(SimpleToastMessageSettings, Asset)

public:
    OptionalRef<Sprite> BgSprite() const { return _bgSprite; }
    Color BgColor() const { return _bgColor; }
    Vec2 PositionOffset() const { return _posOffset; }
    OptionalRef<Font> FontAsset() const { return _fontAsset; }
    OptionalRef<Material> FontMaterial() const { return _fontMaterial; }
    int SortingOrder() const { return _sortingOrder; }

    OptionalRef<Sprite> _bgSprite;
    Color _bgColor{0, 0, 0, 0.5f};
    Vec2 _posOffset;
    OptionalRef<Font> _fontAsset;
    OptionalRef<Material> _fontMaterial;
    int _sortingOrder = 20;
};

/// The toast's card: its looks, and the rise in, the stay and the rise out.
class SimpleToastMessageItemView : public Component {
    ENGINE_TYPE(SimpleToastMessageItemView, Component)

public:
    void Init(OptionalRef<Sprite> bgSprite, Color bgColor, OptionalRef<Font> font, OptionalRef<Material> material)
    {
        if (bgSprite)
            _imageBg->SetSprite(bgSprite);
        _imageBg->SetColor(bgColor);
        SetFont(font, material);
    }

    void SetFont(OptionalRef<Font> font, OptionalRef<Material> material)
    {
        // Without them the authored label keeps its own.
        if (font)
            _tmpMessage->SetFont(font);
        if (material)
            _tmpMessage->SetMaterial(material);
        _tmpMessage->MarkGlyphsDirty();
    }

    void Show(const std::string& message, Action done, int sortingOrder)
    {
        _tmpMessage->SetText(message);
        if (_canvas)
            _canvas->SetSortingOrder(sortingOrder);
        _coShow.Stop();
        _coShow = StartRoutine(CoShow(done));
    }

private:
    Routine CoShow(Action done)
    {
        co_await Rise(0, RestHeight, [](float t) { return t; });
        co_await Seconds(StaySeconds);
        co_await Rise(RestHeight, GoneHeight, [](float t) { return 1 - t; });
        if (done)
            done();
        _coShow = {};
    }

    Routine Rise(float from, float to, float (*alpha)(float))
    {
        for (float timer = 0; timer < RiseSeconds; timer += Time::Delta()) {
            const float t = std::clamp(timer / RiseSeconds, 0.0f, 1.0f);
            _rtfSelf->SetAnchoredPosition({0, Math::Lerp(from, to, _curve.Evaluate(t))});
            _canvasGroup->SetAlpha(alpha(t));
            co_await NextFrame();
        }
        _rtfSelf->SetAnchoredPosition({0, to});
        _canvasGroup->SetAlpha(alpha(1));
    }

    Ref<Image> _imageBg;
    Ref<Text> _tmpMessage;
    OptionalRef<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Curve _curve = Curve::EaseInOut();
    Ref<RectTransform> _rtfSelf;
    RoutineHandle _coShow;
};

/// Places the toast and hands the rest to its card.
class SimpleToastMessageView : public Component {
    ENGINE_TYPE(SimpleToastMessageView, Component)

public:
    void Init(Vec2 offset, OptionalRef<Sprite> bgSprite, Color bgColor, OptionalRef<Font> font,
              OptionalRef<Material> material)
    {
        // From the authored place every time, so that a second set-up does not move it twice.
        if (!_orgAlignPos)
            _orgAlignPos = _rtfAlign->AnchoredPosition();
        _rtfAlign->SetAnchoredPosition(*_orgAlignPos + offset);
        _itemView->Init(bgSprite, bgColor, font, material);
    }

    void SetSortingOrder(int order)
    {
        if (!_canvas)
            _canvas = GetComponent<Canvas>();
        if (_canvas)
            _canvas->SetSortingOrder(order);
    }

    void SetFont(OptionalRef<Font> font, OptionalRef<Material> material) { _itemView->SetFont(font, material); }
    void Show(const std::string& message, Action done, int sortingOrder)
    {
        _itemView->Show(message, done, sortingOrder);
    }

private:
    Ref<RectTransform> _rtfAlign;
    Ref<SimpleToastMessageItemView> _itemView;
    std::optional<Vec2> _orgAlignPos;
    OptionalRef<Canvas> _canvas;
};

REGISTER(SimpleToastMessageSettings, _bgSprite, _bgColor, _posOffset, _fontAsset, _fontMaterial, _sortingOrder);
REGISTER(SimpleToastMessageItemView, _imageBg, _tmpMessage, _canvas, _canvasGroup, _curve, _rtfSelf);
REGISTER(SimpleToastMessageView, _rtfAlign, _itemView);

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
    _view->Init(_settings->PositionOffset(), _settings->BgSprite(), _settings->BgColor(), _settings->FontAsset(),
                _settings->FontMaterial());
    _view->SetSortingOrder(_settings->SortingOrder());
}

} // namespace

void SimpleToastMessage::Show(const std::string& message, Action done, int sortingOrder)
{
    if (message.empty())
        return;
    Init();
    if (sortingOrder == std::numeric_limits<int>::min() && _settings)
        sortingOrder = _settings->SortingOrder();
    if (_view)
        _view->Show(message, done, sortingOrder);
}

} // namespace Orvanta
