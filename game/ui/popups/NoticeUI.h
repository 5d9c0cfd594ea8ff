#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

/// A long text to scroll through.
class NoticeUI : public UIPanel {
    ENGINE_TYPE(NoticeUI, UIPanel)

public:
    static inline Ref<NoticeUI> Instance;

    /// An empty header reads "Notice"; none leaves it blank.
    static void ShowMsg(std::string msg, std::string title = {}, std::optional<std::string> header = "",
                        Action onClose = {});
    /// Shows the sample texts.
    void InvokeNotice();

private:
    void OnCreate() override;
    void AfterShow() override;
    void AfterHide() override;

    void OnOkayButtonClicked();
    void ResetScroll();

    Ref<Text> m_TitleText;
    Ref<Text> m_MsgText;
    Ref<Text> m_HeaderText;
    Ref<ScrollView> m_ScrollRect;
    Ref<SceneObject> m_TitleImage;
    Ref<Button> m_CloseButton;
    std::string TestMsg, TestTitle, TestHeader;

    Action _onClose;
};

} // namespace Pelanor
