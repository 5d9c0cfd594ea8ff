#pragma once

#include "game/objectives/givers/QuestScreen.h"
#include "game/objectives/sidequests/SingleSideQuest.h"

namespace Pelanor {

/// The screen of a single side quest, with the one action that its status allows.
class QuestPopUpUI : public QuestScreen {
    ENGINE_TYPE(QuestPopUpUI, QuestScreen)

public:
    static inline Ref<QuestPopUpUI> Instance;

    void Init(Ref<SingleSideQuest> quest);
    bool HasSameQuest(const BaseSideQuest& quest) const { return _quest && _quest->Code() == quest.Code(); }

    /// With the button that offers the action.
    Event<Ref<Transform>> OnQuestPopUpUIOpened;
    Event<Ref<BaseSideQuest>> OnQuestPopUpUIClosed;

private:
    void OnCreate() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    /// Each showing wires the buttons and each hiding unwires them, so that a tap acts once.
    void WireButtons(bool wire);
    void AfterHide() override;
    void OnFocusClicked();
    void OnCompleteClicked();
    Ref<Button> OfferedButton() const;

    Ref<Button> m_AcceptButton, m_FocusButton, m_CompleteButton;
    Ref<Image> m_CollectIcon, m_ProgressSlider, m_GetIcon;
    Ref<Text> m_CollectAmountText, m_ProgressTest, m_GetAmountText, m_TitleText, m_Description;
};

} // namespace Pelanor
