#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

/// Fits its rectangle to the part of the screen that no notch covers. Its parent must fill the screen.
class SafeArea final : public UIComponent {
    ENGINE_TYPE(SafeArea, UIComponent)

    void OnCreate() override
    {
        Screen::OnChanged.Subscribe(this, &SafeArea::Fit);
        Fit();
    }

    void Fit()
    {
        const Rect safe = Screen::SafeArea();
        GetRectTransform().SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
        GetRectTransform().SetOffsets(Vec2(0), Vec2(0));
    }
};

REGISTER(SafeArea);

} // namespace Engine
