#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class ShineEffect;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
class ScrollViewportResizer;
namespace UI {
class SideQuestItemUI;
} // namespace UI
using UI::SideQuestItemUI;

namespace UI {

class ObjectiveItemUI;

/// The quest HUD: the main objective's row, and a banner that unfolds the side quests.
class AllSideQuestDropDownUI : public UIPanel {
    ENGINE_TYPE(AllSideQuestDropDownUI, UIPanel)

public:
    static inline Ref<AllSideQuestDropDownUI> Instance;

    const std::vector<Ref<SideQuestItemUI>>& SideQuestItems() const { return m_SideQuestItems; }
    Ref<UI::ObjectiveItemUI> ObjectiveItemUI() const { return m_ObjectiveItemUI; }

    void OnObjectiveStarted(Objective& objective);
    void SideQuestUpdated(Ref<BaseSideQuest> quest);
    void AddSideQuestUIItem(Ref<BaseSideQuest> quest);
    void UpdateQuestText();
    void UpdateViewportResizerButtonState();
    void ResetUI();
    void OnQuestDropdownButtonClick();
    void Open();
    void Close();
    /// Does nothing while the list is open.
    void GrabAttention();
    void ShowTutorial();
    void HideTutorial();
    void OnSideQuestItemButtonClicked(Ref<BaseSideQuest> quest) { OnSideQuestItemClicked.Raise(quest); }
    /// Takes the row widgets placed under the panel, when the designers left the pool empty.
    void GetAllSideQuestItem();
    /// Whether the unfolded rows stand over that part of the screen, for what is drawn at that order or lower.
    bool CoversOnScreen(const Rect& screen, int sortingOrder) const;

private:
    void OnCreate() override;
    void Start() override;
    void AfterHide() override { ResetUI(); }

    void BuildFoldSequences();

    Ref<SceneObject> m_TutorialHand;
    Ref<ShineEffect> m_Shine;
    Ref<RectTransform> m_BannerBackgroundRect;
    Ref<RectTransform> m_QuestBannerParent;
    Ref<Text> m_QuestText;
    Ref<RectTransform> m_QuestTextRect;
    Ref<RectTransform> m_ArrowSignRect;
    Ref<RectTransform> m_QuestLayoutParent;
    Ref<Button> m_QuestDropdownButton;
    std::vector<Ref<SideQuestItemUI>> m_SideQuestItems;
    float m_QuestTextRectsScaleUpAmount = 1.2f;
    float m_ArrowSignTargetXPos = 0;
    float m_Duration = 1;
    Vec2 m_BannerBackgroundRectTargetSizeDelta{0};
    OptionalRef<ScrollViewportResizer> m_ScrollViewportResizer;
    int m_ViewportExpandThreshold = 4;
    Ref<UI::ObjectiveItemUI> m_ObjectiveItemUI;
    /// The caption, with the number of quests as `{0}`; without it the caption is the common word and the number.
    LocalizedString m_QuestCountText;
    /// Says what an empty list would otherwise leave unsaid: where quests come from.
    OptionalRef<SceneObject> m_EmptyListNote;

    Sequence _openSequence, _closeSequence, _attentionSequence;
    float _foldedArrowX = 0;
    Vec2 _foldedBannerSize{0};
    Vec3 _foldedListScale{1};
    bool _isOpened = false;
    std::vector<Ref<BaseSideQuest>> _sideQuests;
    /// The objective belongs to the chain's asset, and so outlives the panel.
    Objective* _objective = nullptr;

public:
    Event<Ref<BaseSideQuest>> OnSideQuestItemClicked;
};

} // namespace UI

using UI::AllSideQuestDropDownUI;
using UI::ObjectiveItemUI;

} // namespace Pelanor
