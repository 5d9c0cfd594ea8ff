/*
 * Drives a fold-out list of side quests together with the main objective's row. Status events
 * update _sideQuests, give a new quest a row from a pool, and refresh the caption and the resizer
 * button. The banner button, Open and Close play two fold sequences, built in Start from the
 * folded state measured in OnCreate, so that order matters. _isOpened flips when a fold begins,
 * not when it ends. A quest ready to collect makes the folded banner pulse and may bring up a
 * tutorial hand; hiding the panel resets it to the folded state.
 */
#include "game/objectives/hud/AllSideQuestDropDownUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/ObjectiveItemUI.h"
#include "game/objectives/hud/SideQuestItemUI.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/ui/layout/ScrollViewportResizer.h"

#include <algorithm>

namespace Pelanor {

namespace {
// Save key for the banner having been pressed; changing the text would bring the tutorial back for
// players who already pressed it.
constexpr std::string_view BannerPressedKey = "QuestDropdownButtonOnClickKey";
}

REGISTER(AllSideQuestDropDownUI, m_TutorialHand, m_Shine, m_BannerBackgroundRect, m_QuestBannerParent, m_QuestText,
         m_QuestTextRect, m_ArrowSignRect, m_QuestLayoutParent, m_QuestDropdownButton, m_SideQuestItems,
         m_QuestTextRectsScaleUpAmount, m_ArrowSignTargetXPos, m_Duration, m_BannerBackgroundRectTargetSizeDelta,
         m_ScrollViewportResizer, m_ViewportExpandThreshold, m_ObjectiveItemUI, m_QuestCountText, m_EmptyListNote);

void AllSideQuestDropDownUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    // The folded state is taken here rather than on the first frame: the events below can fold or unfold the list
    // before that frame comes.
    _foldedArrowX = m_ArrowSignRect->AnchoredPosition().x;
    // ResetUI returns to these values, so the layout as placed in the scene has to be the folded
    // one.
    _foldedBannerSize = m_BannerBackgroundRect->SizeDelta();
    _foldedListScale = m_QuestLayoutParent->LocalScale();
    m_ObjectiveItemUI->SetObjectActive(false);
    // A row's active state marks it as taken in AddSideQuestUIItem, so the pool starts switched
    // off.
    for (const Ref<SideQuestItemUI>& row : m_SideQuestItems)
        row->SetObjectActive(false);

    // Not on the first frame, which waits for as long as a cut scene hides the HUD.
    AllSideQuestManager::Instance->OnSideQuestStatusChanged.Subscribe(this, &AllSideQuestDropDownUI::SideQuestUpdated);
    ObjectiveManager::Instance->OnObjectiveStarted.Subscribe(this, &AllSideQuestDropDownUI::OnObjectiveStarted);
}

void AllSideQuestDropDownUI::Start()
{
    UIPanel::Start();
    m_QuestDropdownButton->OnClick.Subscribe(this, &AllSideQuestDropDownUI::OnQuestDropdownButtonClick);
    BuildFoldSequences();
    // Written once, the caption would keep the language it was written in.
    Localization::OnLocaleChanged().Subscribe(this, &AllSideQuestDropDownUI::UpdateQuestText);
    UpdateQuestText();
    UpdateViewportResizerButtonState();
}

void AllSideQuestDropDownUI::OnObjectiveStarted(Objective& objective)
{
    // Kept for UpdateViewportResizerButtonState, where the objective adds one to the count.
    _objective = &objective;
    m_ObjectiveItemUI->Init(objective);
    m_ObjectiveItemUI->SetObjectActive(true);
    if (!IsVisible())
        PlayShow();
}

void AllSideQuestDropDownUI::SideQuestUpdated(Ref<BaseSideQuest> quest)
{
    // A quest that reports itself active twice is listed once and gets a single row.
    if (quest->IsActive() && AddUnique(_sideQuests, quest))
        AddSideQuestUIItem(quest);
    if (quest->IsCompleted())
        RemoveFirst(_sideQuests, quest);
    // GrabAttention checks _isOpened when it fires, so a list unfolded during this quarter second
    // gets no pulse.
    if (quest->IsReadyToCollect())
        CallAfter(0.25f, &AllSideQuestDropDownUI::GrabAttention);
    if (!_sideQuests.empty() && !IsVisible())
        PlayShow();
    // Both calls count _sideQuests, so they come after the additions and removals above.
    UpdateQuestText();
    UpdateViewportResizerButtonState();
}

void AllSideQuestDropDownUI::AddSideQuestUIItem(Ref<BaseSideQuest> quest)
{
    const auto idle = std::ranges::find_if(m_SideQuestItems, [](const auto& row) { return !row->IsActive(); });
    Ref<SideQuestItemUI> row;
    // A free row is reused first. With none left, the first row is cloned under the same parent
    // and the clone joins the pool for later quests; an empty pool has nothing to clone from.
    if (idle != m_SideQuestItems.end())
        row = *idle;
    else if (!m_SideQuestItems.empty())
        row = m_SideQuestItems.emplace_back(
            Instantiate(m_SideQuestItems.front(), m_SideQuestItems.front()->GetTransform()->Parent()));
    else
        return;
    // Init comes before activation, so the row doesn't appear with an earlier quest's contents.
    // Its click comes back through the panel, which raises OnSideQuestItemClicked.
    row->Init(quest, {this, &AllSideQuestDropDownUI::OnSideQuestItemButtonClicked});
    row->SetObjectActive(true);
}

void AllSideQuestDropDownUI::GetAllSideQuestItem()
{
    // Replaces the whole pool; inactive rows are included because OnCreate switches them off.
    m_SideQuestItems = GetComponentsInChildren<SideQuestItemUI>(Inactive::Include);
}

void AllSideQuestDropDownUI::UpdateQuestText()
{
    // The main objective isn't counted here. With three side quests and no m_QuestCountText, the
    // caption is the common word followed by (3).
    const int count = Count(_sideQuests);
    // Many languages change the word with the number; the plain word before a count reads wrong there.
    if (m_QuestCountText)
        m_QuestText->SetText(m_QuestCountText.Get(count));
    else
        m_QuestText->SetText(fmt::format("{}({})", LocalizationManager::Instance->CommonFields.Quest.Get(), count));
    if (m_EmptyListNote)
        m_EmptyListNote->SetActive(count == 0);
}

void AllSideQuestDropDownUI::UpdateViewportResizerButtonState()
{
    // Here the main objective does count: three side quests and an objective pass 4, against a
    // default threshold of 4.
    if (m_ScrollViewportResizer)
        m_ScrollViewportResizer->ToggleButtonVisibility(Count(_sideQuests) + (_objective ? 1 : 0),
                                                        m_ViewportExpandThreshold);
}

void AllSideQuestDropDownUI::OnQuestDropdownButtonClick()
{
    // A press during a running fold is dropped, so it can't start one fold while the other still
    // moves the same rects.
    if (_openSequence.IsPlaying() || _closeSequence.IsPlaying())
        return;
    AudioManager::ButtonClick();
    // The exchange returns the old value and stores its opposite, so a press on an open list
    // closes it.
    if (std::exchange(_isOpened, !_isOpened))
        _closeSequence.Restart();
    else
        _openSequence.Restart();
}

void AllSideQuestDropDownUI::Open()
{
    // The sequence played here is created in Start, so the panel has to have started first.
    _isOpened = true;
    _openSequence.Restart();
}

void AllSideQuestDropDownUI::Close()
{
    _isOpened = false;
    _closeSequence.Restart();
}

void AllSideQuestDropDownUI::BuildFoldSequences()
{
    // Keep and Paused let the sequence be built once and replayed by Restart. The list unfolds 0.2
    // seconds after the rest, so with m_Duration at 1 the whole takes 1.2 seconds.
    _openSequence =
        Sequence::Create(this)
            .Insert(0, Tween::Size(m_BannerBackgroundRect, m_BannerBackgroundRectTargetSizeDelta, m_Duration)
                           .SetEase(Ease::OutBack))
            .Insert(0, Tween::Scale(m_QuestTextRect, m_QuestTextRectsScaleUpAmount, m_Duration).SetEase(Ease::OutBack))
            .Insert(0, Tween::AnchoredMoveX(m_ArrowSignRect, m_ArrowSignTargetXPos, m_Duration).SetEase(Ease::OutSine))
            .Insert(0, Tween::LocalRotate(m_ArrowSignRect, Vec3(0, 0, 180), m_Duration).SetEase(Ease::OutSine))
            .Insert(0.2f, Tween::ScaleY(m_QuestLayoutParent, 1, m_Duration).SetEase(Ease::OutBack))
            .Keep()
            .Paused();
    // The start offsets are fixed while the lengths scale with m_Duration. At 1, the list is flat
    // at 0.6 seconds, the arrow is home at 1.05 and the banner ends the fold at 1.4.
    _closeSequence =
        Sequence::Create(this)
            .Insert(0, Tween::ScaleY(m_QuestLayoutParent, 0, 0.6f * m_Duration).SetEase(Ease::Linear))
            .Insert(0.25f,
                    Tween::AnchoredMoveX(m_ArrowSignRect, _foldedArrowX, 0.8f * m_Duration).SetEase(Ease::OutSine))
            .Insert(0.25f, Tween::LocalRotate(m_ArrowSignRect, Vec3(0), 0.8f * m_Duration).SetEase(Ease::OutSine))
            .Insert(0.4f, Tween::Size(m_BannerBackgroundRect, _foldedBannerSize, m_Duration).SetEase(Ease::OutBack))
            .Insert(0.45f, Tween::Scale(m_QuestTextRect, 1, 0.5f * m_Duration).SetEase(Ease::OutSine))
            .Keep()
            .Paused();
}

bool AllSideQuestDropDownUI::CoversOnScreen(const Rect& screen, int sortingOrder) const
{
    // An element drawn above this canvas can't be covered; one with an equal order still can.
    if (!_isOpened || !IsVisible() || sortingOrder > m_Canvas->SortingOrder())
        return false;
    return std::ranges::any_of(m_SideQuestItems, [&](const Ref<SideQuestItemUI>& row) {
        // Unused rows stay in the pool while switched off, so their rects have to be left out.
        return row && row->GetSceneObject()->IsActiveInHierarchy() &&
               RectOf(row->GetTransform())->ScreenRect().Overlaps(screen);
    });
}

void AllSideQuestDropDownUI::GrabAttention()
{
    if (_isOpened)
        return;
    // A pulse still running is killed first, or two sequences would scale the same banner against
    // each other.
    _attentionSequence.Kill();
    _attentionSequence = Sequence::Create(this);
    // One pulse takes 0.2 + 0.2 + 0.1 seconds, so two last a second, while the shine inserted at 0
    // runs three one-second loops.
    for (int pulse = 0; pulse < 2; ++pulse)
        _attentionSequence.Append(Tween::Scale(m_QuestBannerParent, 1.2f, 0.2f).SetEase(Ease::OutSine))
            .Append(Tween::Scale(m_QuestBannerParent, 1, 0.2f).SetEase(Ease::InSine))
            .AppendInterval(0.1f);
    _attentionSequence.Insert(0, Tween::Value(this, 0, 1, 1, [this](float at) { m_Shine->SetFactor(at); }).SetLoops(3));
    ShowTutorial();
}

void AllSideQuestDropDownUI::ShowTutorial()
{
    // A hand already up has its handler on the button; a second one would stay after the first press.
    if (SaveSystem::GetBool(BannerPressedKey) || m_TutorialHand->IsActiveSelf())
        return;
    m_TutorialHand->SetActive(true);
    // Subscribed beside the fold handler, so a press also puts the hand away, and the saved key
    // keeps it from coming back.
    m_QuestDropdownButton->OnClick.Subscribe(this, &AllSideQuestDropDownUI::HideTutorial);
}

void AllSideQuestDropDownUI::HideTutorial()
{
    SaveSystem::SetBool(BannerPressedKey, true);
    m_TutorialHand->SetActive(false);
    m_QuestDropdownButton->OnClick.Unsubscribe(this, &AllSideQuestDropDownUI::HideTutorial);
}

void AllSideQuestDropDownUI::ResetUI()
{
    // A fold still playing would carry on from the folded state.
    _openSequence.Pause();
    _closeSequence.Pause();
    m_BannerBackgroundRect->SetSizeDelta(_foldedBannerSize);
    m_QuestTextRect->SetLocalScale(1);
    // The folds move x alone, so y is written back as it stands.
    m_ArrowSignRect->SetAnchoredPosition({_foldedArrowX, m_ArrowSignRect->AnchoredPosition().y});
    m_ArrowSignRect->SetLocalEuler(Vec3(0));
    m_QuestLayoutParent->SetLocalScale(_foldedListScale);
    // The button decides by this flag: left true, the next press would play the closing sequence
    // on a list already folded.
    _isOpened = false;
    UpdateQuestText();
    UpdateViewportResizerButtonState();
}

} // namespace Pelanor
