#pragma once

#include "engine/content/Node.h"
#include "sdk/Prelude.h"
#include "sdk/core/SystemLanguage.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Orvanta {
namespace UIv2 {

/// Base of the SDK's own popups. Every button below it reports to `OnButtonEvent`.
class UIBase : public Component {
    ENGINE_TYPE(UIBase, Component)

public:
    virtual void OnButtonEvent(Ref<Button> button) {}

protected:
    UIBase() = default;

private:
    void OnCreate() override;
};

} // namespace UIv2

using UIv2::UIBase;

/// A popup's texts in one language, or else in English, from content/sdk/NAME.data.yaml. The SDK has more languages
/// than the game, so these are not in the game's tables.
Node PopupTexts(std::string_view name, SystemLanguage language);
bool HasPopupTexts(std::string_view name, SystemLanguage language);

} // namespace Orvanta
