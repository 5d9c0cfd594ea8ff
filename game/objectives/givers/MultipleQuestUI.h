#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/objectives/givers/QuestScreen.h"
#include "game/objectives/sidequests/MultiSideQuest.h"

namespace Engine {
class ScrollView;
class ShineEffect;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class MultipleQuestUIFx;

/// One step in the list of a multi-step quest.
class MultipleQuestUIItem : public Component {
    ENGINE_TYPE(MultipleQuestUIItem, Component)

public:
    void Init(Ref<MultiSideQuest> quest, int index, BaseSideQuest::Status state, bool comingFromCollectUI);
    void Focus();
    void OnClaimButtonClick();
    void CompleteCurrentAndStartNextSubObjective();

private:
    void OnCreate() override;
    void OnRewardCollected();

    Ref<Text> m_Title, m_ProgressText, m_RewardText;
    OptionalRef<Text> m_RewardLabelText;
    LocalizedString RewardLabel;
    Ref<Image> m_Icon, m_RewardIcon;
    Ref<SceneObject> m_CheckSign, m_LockSign, m_DarkOverlay;
    Ref<Button> m_ClaimButton, m_FocusButton;

    Ref<MultiSideQuest> _multiSideQuest;
};

/// The screen of a multi-step quest. It comes back after each step's reward, and at last offers the quest's own.
class MultipleQuestUI : public QuestScreen {
    ENGINE_TYPE(MultipleQuestUI, QuestScreen)

public:
    static inline Ref<MultipleQuestUI> Instance;

    void Init(Ref<MultiSideQuest> quest, bool comingFromCollectUI);
    /// Takes the quest if it has not been taken.
    void StartQuest();
    /// The list's scroll position, 1 at the top.
    float Lala() const;
    /// Lists every step row under the screen.
    void GetAllSubQuestListItemUI();

    Event<Ref<BaseSideQuest>> OnMultiQuestUIClosed;

private:
    void OnCreate() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void FillList(Ref<MultiSideQuest> quest);
    void ScrollToCurrentStep();
    void OnClaimClicked();

    Ref<Text> m_MainTitleText, m_MainSubtitleText, m_MainDescriptionText, m_MainProgressText, m_MainRewardText;
    OptionalRef<Text> m_RewardLabelText;
    LocalizedString RewardLabel;
    Ref<Image> m_MainProgressSliderImage, m_MainRewardIcon;
    /// Shown for a reward that is not an item.
    Ref<SceneObject> m_MainRewardObj;
    /// Hidden for a quest that pays nothing of its own, rather than framing nothing.
    OptionalRef<SceneObject> m_MainRewardBox;
    Ref<Button> m_ClaimButton;
    OptionalRef<ShineEffect> m_ClaimButtonShiny;
    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_Content;
    Ref<VerticalLayout> m_LayoutGroup;
    std::vector<Ref<MultipleQuestUIItem>> m_SubQuestListItems;
    float m_ExtraTopPaddingForAutoScroll = 20;
    float m_DelayAutoItemScroll = 0.2f;
    OptionalRef<MultipleQuestUIFx> m_MultipleQuestUIFx;

    bool _comingFromCollectUI = false;
    Sequence _claimPop;
    Tween _claimShine;
};

} // namespace Pelanor
