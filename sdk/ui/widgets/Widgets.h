#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Prelude.h"

namespace Engine {
class Image;
class RawImage;
class Text;
class TextInput;
} // namespace Engine

namespace Orvanta::UI {

/// Fires on press rather than on release, at most once every half second of real time.
class FastButton : public Button {
    ENGINE_TYPE(FastButton, Button)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

    /// Real seconds since start of the last click fired.
    float sec = 0;
};

/// Only holds references to interface parts, for scripts that want them by index.
class UIMono : public Component {
    ENGINE_TYPE(UIMono, Component)

public:
    std::vector<Ref<Text>> m_Txt;
    std::vector<Ref<Text>> m_TMP;
    std::vector<Ref<Image>> m_Img;
    std::vector<Ref<Button>> m_Btn;
    std::vector<Ref<RectTransform>> m_Rt;
    std::vector<Ref<TextInput>> m_If;
    std::vector<Ref<SceneObject>> m_Go;
    OptionalRef<RectTransform> m_Transform;
};

ENGINE_ENUM(EMatchMode, Width = 0, Height = 1, Expand = 2);

/// Scales its element once, at start, to fit its parent by width, by height, or by the tighter of both.
class UISimpleRectMatchScaler : public Component {
    ENGINE_TYPE(UISimpleRectMatchScaler, Component)

private:
    void Start() override;

    EMatchMode _matchMode = EMatchMode::Expand;
};

/// Spins its element about the view axis.
class UISimpleRotation : public Component {
    ENGINE_TYPE(UISimpleRotation, Component)

public:
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
    float Angle() const { return _rot; }

private:
    void Update() override;

    /// Degrees a second.
    float _rotationSpeed = 0;
    float _rot = 0;
};

} // namespace Orvanta::UI

namespace Orvanta::UI::Util {

/// Scrolls the picture of a raw image for ever.
class FlowingRawImage : public Component {
    ENGINE_TYPE(FlowingRawImage, Component)

private:
    void Start() override;
    void Update() override;

    OptionalRef<RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;
    float _flowingSpeed_Y = 0.1f;

    Rect _uvRect{0, 0, 1, 1};
};

ENGINE_ENUM(AreaType, None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12);

/// Anchors its element to the part of the screen that no notch covers, or to the strips outside it.
class SafeAreaFitter : public Component {
    ENGINE_TYPE(SafeAreaFitter, Component)

public:
    bool isOuter = false;
    /// `AreaType` flags, kept as their number so that any mix of sides loads from content.
    int type = static_cast<int>(AreaType::Vertical);
    OptionalRef<RectTransform> rectTransform;
    double stampSet = -1;

    // Shared by every fitter, recomputed at most once a frame.
    static inline double stampUpdate = -1;
    static inline double stampCalc = -1;
    static inline Rect safeArea{0, 0, 0, 0};
    static inline float width = 0, height = 0;
    static inline Vec2 ratioMin{0}, ratioMax{0};

private:
    void OnCreate() override { rectTransform = RectOf(this); }
    void LateUpdate() override;
    static void Recompute(double stamp);
    void Fit(double stamp);
};

} // namespace Orvanta::UI::Util
