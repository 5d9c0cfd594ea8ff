#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"
#include "sdk/Prelude.h"

namespace Engine {
class Button;
}

namespace Orvanta::UIv2 {

ENGINE_ENUM(EAnimationStyle, Bounce = 0);

/// Makes its object swell and settle when its button is clicked.
class SimpleClickAnimation : public Component {
    ENGINE_TYPE(SimpleClickAnimation, Component)

public:
    void OnClickButton(Ref<Button> button = {});

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    Curve _curve = BasicCurve();

private:
    void OnCreate() override { _orgScale = GetTransform()->LocalScale(); }
    void OnEnable() override { GetTransform()->SetLocalScale(_orgScale); }
    void OnDisable() override;

    RoutineHandle _coPlayAnimation;
    Vec3 _orgScale{0};

public:
    /// 1 to 1.2 at about a third of the time, and back.
    static Curve BasicCurve();
    bool IsPlaying() const { return _coPlayAnimation.IsRunning(); }
};

/// Opens its address when its own button is clicked.
class SimpleOpenURLBtn : public Component {
    ENGINE_TYPE(SimpleOpenURLBtn, Component)

public:
    void OnClickButton_OpenUrlEvent(Ref<Button> button);

    std::string _url;
    OptionalRef<Button> _button;
};

struct TokenData {
    std::string Key, ClassName, Namespace;
    FIELDS(Key, ClassName, Namespace)
};

/// The interface generator's tokens; nothing in the running game reads them.
class UIGeneratorSettings : public Asset {
    ENGINE_TYPE(UIGeneratorSettings, Asset)

public:
    static Ref<UIGeneratorSettings> Instance();
    const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
    const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

    std::vector<TokenData> _tokenDataList;
    std::vector<std::string> _ignoreTokenList;

    static constexpr std::string_view ResourcePath = "UIv2/UIGeneratorSettings";

private:
    static inline Ref<UIGeneratorSettings> _instance;
};

} // namespace Orvanta::UIv2
