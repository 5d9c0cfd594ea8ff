#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

/// What the screens of single and multi-step quests share. Closing one takes its quest.
class QuestScreen : public UIPanel {
    ENGINE_TYPE(QuestScreen, UIPanel)

public:
    /// Clicks and hides.
    void Close();

protected:
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;

    /// An item shows as a card, anything else as `icon`.
    void ShowReward(Image& icon);
    /// Completes the quest once the player has collected its reward.
    void PayReward();

    Ref<Button> m_CloseButton;
    Ref<BaseSideQuest> _quest;
    std::string m_QuestCompleteSfx;

private:
    Ref<CardViewBase> m_RewardCardView;
};

} // namespace Pelanor
