/*
 * Points a popup's buttons at one handler and looks up popup texts in a YAML table per popup,
 * keyed by the language's enum name. `PopupTexts` asks `HasPopupTexts` first and takes the English
 * entry when the table lacks the language.
 */
#include "sdk/popups/UIBase.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvanta::FeatureTemplate::DynamicIntervalISWithPopup::UI {

/// A layout to start from, for the template feature that spaces interstitials dynamically.
class DISWPSampleView_Base : public UIBase {
    ENGINE_TYPE(DISWPSampleView_Base, UIBase)

    Ref<Text> TXT_Title, TXT_Message, TXT_GetRewardCaption, TXT_OKCaption;
    Ref<Image> IMG_Icon;
    Ref<Button> BTN_GetReward, BTN_OK;
};

REGISTER(DISWPSampleView_Base, TXT_Title, TXT_Message, TXT_GetRewardCaption, TXT_OKCaption, IMG_Icon, BTN_GetReward,
         BTN_OK);

} // namespace Orvanta::FeatureTemplate::DynamicIntervalISWithPopup::UI

namespace Orvanta {
namespace {

Node TableOf(std::string_view name) { return Content::ReadYaml(fmt::format("sdk/{}.data.yaml", name)); }

} // namespace

namespace UIv2 {

REGISTER(UIBase);

void UIBase::OnCreate()
{
    // Hidden buttons are included because the wiring is done here at creation; one left out would
    // stay silent when it is shown later. A button added afterwards is not wired.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Inactive::Include))
        button->OnClick.Subscribe(this, [this, button] { OnButtonEvent(button); });
}

} // namespace UIv2

bool HasPopupTexts(std::string_view name, SystemLanguage language) { return TableOf(name).Has(EnumName(language)); }

Node PopupTexts(std::string_view name, SystemLanguage language)
{
    return TableOf(name)[EnumName(HasPopupTexts(name, language) ? language : SystemLanguage::English)];
}

} // namespace Orvanta
